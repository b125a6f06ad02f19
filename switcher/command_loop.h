// The switcher's command loop: keys and clicks to actions, and the list
// window's Down and Up.
#pragma once

#include "switcher/kivetra_run.h"

namespace zelvoria {

// Runs until Select (returns, for the first question to be asked again);
// Esc, Edit and a switch end the program from inside.
void CommandLoop(KivetraRun& run);

// One step of the highlight through the list, scrolling at the window's
// edges; both play effect 3.
void MoveDown(KivetraRun& run);
void MoveUp(KivetraRun& run);

}  // namespace zelvoria
