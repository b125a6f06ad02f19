#include "shell/edit/lone_alt.h"

#include "platform/input/keyboard.h"

namespace zelvoria {

namespace {

constexpr uint8_t kOtherModifiers =
    Keyboard::kLeftShiftFlag | Keyboard::kRightShiftFlag | Keyboard::kCtrlFlag;

}  // namespace

void LoneAlt::start(uint8_t keyboard_flags, uint32_t key_presses) {
  alt_ = (keyboard_flags & Keyboard::kAltFlag) != 0;
  alone_ = false;
  presses_ = key_presses;
}

bool LoneAlt::released(uint8_t keyboard_flags, uint32_t key_presses, int buttons) {
  const bool alt = (keyboard_flags & Keyboard::kAltFlag) != 0;
  // Another key, a button or Shift/Ctrl since the last look makes it a chord
  // (Ctrl with Alt is also how some systems send AltGr).
  const bool quiet =
      key_presses == presses_ && (buttons & 7) == 0 && (keyboard_flags & kOtherModifiers) == 0;
  bool released_alone = false;
  if (!quiet) {
    alone_ = false;
  } else if (alt && !alt_) {
    alone_ = true;
  } else if (!alt && alt_) {
    released_alone = alone_;
    alone_ = false;
  }
  alt_ = alt;
  presses_ = key_presses;
  return released_alone;
}

}  // namespace zelvoria
