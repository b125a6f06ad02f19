#include "toolkit/mouse_services.h"

#include <array>

#include "platform/input/mouse_functions.h"
#include "toolkit/mouse_pointers.h"

namespace zelvoria {
namespace {

constexpr uint8_t kMouseInterrupt = 0x33;

Registers registersFor(MouseFunction function) {
  Registers regs;
  regs.ax = static_cast<uint16_t>(function);
  return regs;
}

uint16_t word(int value) {
  return static_cast<uint16_t>(value);
}

std::span<uint8_t> bytesOf(std::string& buffer) {
  return {reinterpret_cast<uint8_t*>(buffer.data()), buffer.size()};
}

}  // namespace

void MouseServices::call(Registers& regs, std::span<uint8_t> data) {
  machine_.interrupt(kMouseInterrupt, regs, data);
}

int MouseServices::MouseInit() {
  bool vector_set = false;
  for (uint16_t offset = kMouseInterrupt * 4u; offset < kMouseInterrupt * 4u + 4u; ++offset) {
    if (machine_.peek(0, offset) != 0) vector_set = true;
  }
  int count = 0;
  if (vector_set) {
    Registers regs = registersFor(MouseFunction::kReset);
    call(regs);
    if (regs.ax != 0) count = static_cast<int16_t>(regs.bx);
  }
  buttons_ = static_cast<int8_t>(count & 0xFF);
  return count;
}

void MouseServices::MouseShow() {
  if (!available()) return;
  Registers regs = registersFor(MouseFunction::kShow);
  call(regs);
}

void MouseServices::MouseHide() {
  if (!available()) return;
  Registers regs = registersFor(MouseFunction::kHide);
  call(regs);
}

void MouseServices::MouseRead(int& buttons, int& x, int& y) {
  Registers regs = registersFor(MouseFunction::kRead);
  call(regs);
  buttons = regs.bx;
  x = static_cast<int16_t>(regs.cx);
  y = static_cast<int16_t>(regs.dx);
}

void MouseServices::MouseMoveTo(int x, int y) {
  Registers regs = registersFor(MouseFunction::kMoveTo);
  regs.cx = word(x);
  regs.dx = word(y);
  call(regs);
}

void MouseServices::MouseLimits(int x1, int y1, int x2, int y2) {
  Registers horizontal = registersFor(MouseFunction::kHorizontalLimits);
  horizontal.cx = word(x1);
  horizontal.dx = word(x2);
  call(horizontal);
  Registers vertical = registersFor(MouseFunction::kVerticalLimits);
  vertical.cx = word(y1);
  vertical.dx = word(y2);
  call(vertical);
}

void MouseServices::MousePointer(int shape) {
  if (!available()) return;
  PointerShape record;
  switch (shape) {
    case kArrowShape:
      record = ArrowPointer();
      break;
    case kSquareShape:
      record = SquarePointer();
      break;
    case kHandShape:
      record = HandPointer();
      break;
    default:
      return;
  }
  // The driver takes both masks in one buffer: screen mask words, then
  // pointer mask words, little-endian.
  std::array<uint8_t, 64> masks{};
  for (std::size_t row = 0; row < 16; ++row) {
    masks[2 * row] = static_cast<uint8_t>(record.screen_mask[row] & 0xFF);
    masks[2 * row + 1] = static_cast<uint8_t>(record.screen_mask[row] >> 8);
    masks[32 + 2 * row] = static_cast<uint8_t>(record.pointer_mask[row] & 0xFF);
    masks[32 + 2 * row + 1] = static_cast<uint8_t>(record.pointer_mask[row] >> 8);
  }
  Registers regs = registersFor(MouseFunction::kGraphicsPointer);
  regs.bx = word(record.hot_x);
  regs.cx = word(record.hot_y);
  call(regs, masks);
}

void MouseServices::MouseSpeed(int n) {
  Registers regs = registersFor(MouseFunction::kMickeyRatio);
  regs.cx = word(n);
  regs.dx = word(n);
  call(regs);
}

int MouseServices::MouseStateSize() {
  if (!available()) return 0;
  Registers regs = registersFor(MouseFunction::kStateSize);
  call(regs);
  return regs.bx;
}

void MouseServices::MouseSaveState(std::string& buffer) {
  if (!available()) return;
  Registers regs = registersFor(MouseFunction::kSaveState);
  call(regs, bytesOf(buffer));
}

void MouseServices::MouseRestoreState(const std::string& buffer) {
  if (!available()) return;
  // The driver only reads the buffer; it gets a copy so the caller's stays const.
  std::string copy = buffer;
  Registers regs = registersFor(MouseFunction::kRestoreState);
  call(regs, bytesOf(copy));
}

void MouseServices::MouseReset() {
  Registers regs = registersFor(MouseFunction::kReset);
  call(regs);
}

}  // namespace zelvoria
