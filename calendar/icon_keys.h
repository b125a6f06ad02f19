// The reminder icons in RemrIcon.KVT: a day's key is appended at the end of
// the file when its icon is switched on and blanked in place when it is
// switched off; a blanked record is never reused. Record 1 holds the icon
// design and the border switch.
#pragma once

#include <string>

#include "calendar/dorvane_state.h"

namespace zelvoria {

struct IconChange {
  bool removed = false;  // the day's key was blanked (else appended)
  int error = 0;         // 0, or the DOS error of a write the drive refused
};

// Remind: blanks every record holding `key`, or appends it when none does.
// IconStyle and IconKeys are read again from the file.
IconChange SwitchIconKey(DorvaneState& state, const std::string& key);
// Del: blanks the first record holding `key`; IconKeys are read again.
IconChange RemoveIconKey(DorvaneState& state, const std::string& key);

// The Icons command: the design number into record 1's style field; on
// success it becomes IconStyle. 0 or the DOS error.
int StoreIconStyle(DorvaneState& state, int design);
// The border switch: record 1's borders field "0" becomes "1", anything else
// "0"; on success it becomes BordersFlag. 0 or the DOS error.
int SwitchBorders(DorvaneState& state);

}  // namespace zelvoria
