#include "platform/input/mouse_driver.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/input/mouse_functions.h"

namespace zelvoria {
namespace {

int16_t asSigned(uint16_t value) {
  return static_cast<int16_t>(value);
}

}  // namespace

MouseDriver::MouseDriver(LowMemory& memory, bool installed) : installed_(installed) {
  if (installed_) memory.setVector(kInterrupt, kEntrySegment, kEntryOffset);
}

void MouseDriver::handle(Registers& regs, std::span<uint8_t> data) {
  if (!installed_) return;
  switch (static_cast<MouseFunction>(regs.ax)) {
    case MouseFunction::kReset:
      reset(regs);
      return;
    case MouseFunction::kShow:
      if (state_.show_level < 0) ++state_.show_level;
      return;
    case MouseFunction::kHide:
      if (state_.show_level > std::numeric_limits<int16_t>::min()) --state_.show_level;
      return;
    case MouseFunction::kRead:
      // BH stays 0 for programs that never asked for the wheel and read BX whole.
      regs.bx =
          static_cast<uint16_t>(buttons_ | (wheel_on_ ? static_cast<uint8_t>(wheel_) << 8 : 0));
      wheel_ = 0;
      regs.cx = static_cast<uint16_t>(state_.x);
      regs.dx = static_cast<uint16_t>(state_.y);
      return;
    case MouseFunction::kMoveTo:
      moveTo(asSigned(regs.cx), asSigned(regs.dx));
      return;
    case MouseFunction::kHorizontalLimits:
      setHorizontalLimits(asSigned(regs.cx), asSigned(regs.dx));
      return;
    case MouseFunction::kVerticalLimits:
      setVerticalLimits(asSigned(regs.cx), asSigned(regs.dx));
      return;
    case MouseFunction::kGraphicsPointer:
      setShape(asSigned(regs.bx), asSigned(regs.cx), data);
      return;
    case MouseFunction::kMickeyRatio:
      state_.mickeys_x = asSigned(regs.cx);
      state_.mickeys_y = asSigned(regs.dx);
      return;
    case MouseFunction::kWheelApi:
      regs.ax = kWheelSignature;
      regs.cx = 1;  // a vertical wheel
      wheel_on_ = true;
      wheel_ = 0;
      return;
    case MouseFunction::kStateSize:
      regs.bx = kStateSize;
      return;
    case MouseFunction::kSaveState:
      // A buffer too short for the state is left alone rather than overrun.
      if (data.size() >= kStateSize) saveMouseState(state_, data.first<kMouseStateBytes>());
      return;
    case MouseFunction::kRestoreState:
      if (data.size() >= kStateSize) restoreState(data.first<kMouseStateBytes>());
      return;
  }
}

void MouseDriver::hostEvent(const InputEvent& event) {
  if (!installed_) return;
  switch (event.type) {
    case InputEvent::Type::kMouseMove:
      moveTo(event.x, event.y);
      return;
    case InputEvent::Type::kMouseButton:
      if (event.pressed) {
        buttons_ = static_cast<uint16_t>(buttons_ | event.button);
      } else {
        buttons_ = static_cast<uint16_t>(buttons_ & ~event.button);
      }
      buttons_ &= 7;
      return;
    case InputEvent::Type::kMouseWheel:
      wheel_ = static_cast<int8_t>(std::clamp(wheel_ + event.y, -128, 127));
      return;
    case InputEvent::Type::kKeyDown:
    case InputEvent::Type::kText:
    case InputEvent::Type::kModifiers:
    case InputEvent::Type::kFocusLost:
      return;
  }
}

PointerImage MouseDriver::pointer() const {
  PointerImage image;
  image.visible = installed_ && state_.show_level == 0;
  image.x = state_.x;
  image.y = state_.y;
  image.hot_x = state_.shape.hot_x;
  image.hot_y = state_.shape.hot_y;
  image.screen_mask = state_.shape.screen_mask;
  image.pointer_mask = state_.shape.pointer_mask;
  return image;
}

void MouseDriver::reset(Registers& regs) {
  state_ = resetMouseState();
  wheel_on_ = false;
  wheel_ = 0;
  regs.ax = 0xFFFF;
  regs.bx = kButtonCount;
}

void MouseDriver::restoreState(std::span<const uint8_t, kMouseStateBytes> saved) {
  state_ = loadMouseState(saved);
  // A buffer the program altered must not leave the limits reversed or the
  // position outside them.
  if (state_.min_x > state_.max_x) std::swap(state_.min_x, state_.max_x);
  if (state_.min_y > state_.max_y) std::swap(state_.min_y, state_.max_y);
  moveTo(state_.x, state_.y);
}

void MouseDriver::setHorizontalLimits(int16_t a, int16_t b) {
  state_.min_x = std::min(a, b);
  state_.max_x = std::max(a, b);
  moveTo(state_.x, state_.y);
}

void MouseDriver::setVerticalLimits(int16_t a, int16_t b) {
  state_.min_y = std::min(a, b);
  state_.max_y = std::max(a, b);
  moveTo(state_.x, state_.y);
}

void MouseDriver::setShape(int16_t hot_x, int16_t hot_y, std::span<const uint8_t> masks) {
  // A buffer too short to hold both masks is ignored rather than overrun.
  if (masks.size() < kShapeBytes) return;
  auto word = [&](std::size_t index) {
    return static_cast<uint16_t>(masks[2 * index] | masks[2 * index + 1] << 8);
  };
  state_.shape.hot_x = hot_x;
  state_.shape.hot_y = hot_y;
  for (std::size_t row = 0; row < 16; ++row) {
    state_.shape.screen_mask[row] = word(row);
    state_.shape.pointer_mask[row] = word(16 + row);
  }
}

void MouseDriver::moveTo(int16_t x, int16_t y) {
  state_.x = std::clamp(x, state_.min_x, state_.max_x);
  state_.y = std::clamp(y, state_.min_y, state_.max_y);
}

}  // namespace zelvoria
