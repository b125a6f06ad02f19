// The Goto command: a month box and a year box over the month view.
#pragma once

#include "calendar/dorvane_state.h"

namespace zelvoria {

// The date panel with its two empty boxes.
void EnterDatePanel(DorvaneState& state);

// Runs Goto after the loop's click sound (8x8 font, pointer hidden). True
// when a month was chosen and the month view rebuilt (the loop goes to its
// top); false when an empty box left it (the loop goes to its poll step).
bool GotoCommand(DorvaneState& state);

}  // namespace zelvoria
