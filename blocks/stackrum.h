// The falling-blocks game Stackrum: start-up, the games, and the program end.
#pragma once

#include "platform/machine.h"

namespace zelvoria {

// Runs the game on `machine` until the player ends play, then ends the
// program through machine.end().
void RunStackrum(Machine& machine);

}  // namespace zelvoria
