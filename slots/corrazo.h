// The slot machine Corrazo: start-up, play and the end of play.
#pragma once

#include "platform/machine.h"
#include "slots/suite_pictures.h"

namespace zelvoria {

// Runs the game on `machine` until the player ends play, then ends the
// program through machine.end(). `suite_pictures` gives the suite's own
// pictures for the names the start-up folder lacks (empty: none).
[[noreturn]] void RunCorrazo(Machine& machine, SuitePictureReader suite_pictures);

}  // namespace zelvoria
