// Small pieces the calendar's laid-over screens share: saving the shown
// page onto page 1 and bringing it back, and the notice that a change could not be kept.
#pragma once

#include <string_view>

#include "calendar/dorvane_state.h"

namespace zelvoria {

// Page 0 onto page 1, and back.
void SaveShownScreen(DorvaneState& state);
void RestoreShownScreen(DorvaneState& state);

// Tells the user for two seconds that `what` was not kept because the drive
// refused the write, then puts back what the notice covered.
void ShowNotKept(DorvaneState& state, std::string_view what);

}  // namespace zelvoria
