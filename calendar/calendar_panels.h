// Small pieces the calendar's laid-over screens share: saving the shown
// page onto page 1 and bringing it back, the message panel in the
// calendar's colours, and the notice that a change could not be kept.
#pragma once

#include <string_view>

#include "calendar/dorvane_state.h"

namespace zelvoria {

// Page 0 onto page 1, and back.
void SaveShownScreen(DorvaneState& state);
void RestoreShownScreen(DorvaneState& state);

// A message panel with a dark-grey outline and left and bottom edge.
void CalendarWell(DorvaneState& state, int x1, int y1, int x2, int y2, int fill = 7);

// Tells the user for two seconds that `what` was not kept because the drive
// refused the write, then puts back what the notice covered.
void ShowNotKept(DorvaneState& state, std::string_view what);

}  // namespace zelvoria
