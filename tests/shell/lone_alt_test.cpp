// Telling Alt pressed on its own from Alt in a chord, by looks at the
// keyboard flag byte, the keyboard's count of other presses and the mouse
// buttons, as the editor takes them while it waits.
#include "shell/edit/lone_alt.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/keyboard.h"

namespace zelvoria {
namespace {

constexpr uint8_t kAlt = Keyboard::kAltFlag;
constexpr uint8_t kCtrl = Keyboard::kCtrlFlag;
constexpr uint8_t kShift = Keyboard::kRightShiftFlag;
constexpr uint8_t kNumLock = Keyboard::kNumLockFlag;

struct Look {
  uint8_t flags;
  uint32_t presses;
  int buttons;
};

struct AltCase {
  const char* name;
  uint8_t flags_at_start;
  std::vector<Look> looks;
  bool released_alone;  // at the last look, and at no earlier one
};

TEST(LoneAlt, OnlyAltDownAndUpWithNothingBetween) {
  const std::vector<AltCase> cases = {
      {"down, up", 0, {{kAlt, 0, 0}, {0, 0, 0}}, true},
      {"held over several looks", 0, {{kAlt, 0, 0}, {kAlt, 0, 0}, {kAlt, 0, 0}, {0, 0, 0}}, true},
      {"lock bits do not matter", kNumLock, {{kNumLock | kAlt, 0, 0}, {kNumLock, 0, 0}}, true},
      {"a key while held (Alt+F)", 0, {{kAlt, 0, 0}, {kAlt, 1, 0}, {0, 1, 0}}, false},
      {"a key in the look Alt went down", 0, {{kAlt, 1, 0}, {0, 1, 0}}, false},
      {"focus lost as Alt came up (Alt+Tab)", 0, {{kAlt, 0, 0}, {0, 1, 0}}, false},
      {"a click while held", 0, {{kAlt, 0, 0}, {kAlt, 0, 1}, {0, 0, 0}}, false},
      {"a button held as it came up", 0, {{kAlt, 0, 0}, {0, 0, 2}}, false},
      {"Ctrl with it (AltGr on some systems)", 0, {{kAlt | kCtrl, 0, 0}, {0, 0, 0}}, false},
      {"Shift pressed while held", 0, {{kAlt, 0, 0}, {kAlt | kShift, 0, 0}, {0, 0, 0}}, false},
      {"down before watching began", kAlt, {{kAlt, 0, 0}, {0, 0, 0}}, false},
      {"Ctrl alone", 0, {{kCtrl, 0, 0}, {0, 0, 0}}, false},
  };
  for (const AltCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoneAlt alt;
    alt.start(c.flags_at_start, 0);
    for (std::size_t i = 0; i < c.looks.size(); ++i) {
      const Look& look = c.looks[i];
      const bool last = i + 1 == c.looks.size();
      EXPECT_EQ(alt.released(look.flags, look.presses, look.buttons), last && c.released_alone)
          << "look " << i;
    }
  }
}

TEST(LoneAlt, EachTapCountsOnce) {
  LoneAlt alt;
  alt.start(0, 7);
  int taps = 0;
  for (int i = 0; i < 3; ++i) {
    taps += alt.released(kAlt, 7, 0);
    taps += alt.released(0, 7, 0);
    taps += alt.released(0, 7, 0);
  }
  EXPECT_EQ(taps, 3);
}

}  // namespace
}  // namespace zelvoria
