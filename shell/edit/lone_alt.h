// Alt pressed and released with nothing else between, which opens and
// closes the editor's menu bar as in DOS editors. Alt on its own gives no
// key, so the editor watches the keyboard flag byte while it waits; the
// keyboard's count of other key presses and the mouse buttons tell whether
// Alt was part of a chord (Alt+F, Alt+Tab to another window, Alt and a
// click).
#pragma once

#include <cstdint>

namespace zelvoria {

class LoneAlt {
 public:
  // Starts watching from what is held now: an Alt already down is not one
  // pressed while watching.
  void start(uint8_t keyboard_flags, uint32_t key_presses);
  // One look after a poll, with the mouse `buttons` down now. True when Alt
  // just came up after going down on its own while watched.
  bool released(uint8_t keyboard_flags, uint32_t key_presses, int buttons);

 private:
  bool alt_ = false;      // down at the last look
  bool alone_ = false;    // went down while watched, nothing else yet
  uint32_t presses_ = 0;  // the other keys' count at the last look
};

}  // namespace zelvoria
