// The falling-blocks game Stackrum: start-up, the games, and the program end.
#pragma once

#include "platform/machine.h"

namespace zelvoria {

struct StackrumGame;

// Runs the game on `machine` until the player ends play, then ends the
// program through machine.end().
void RunStackrum(Machine& machine);

// The program's start: Num Lock on, graphics mode, the piece images built
// out of sight, the emblem and the start-up music.
void StartStackrum(StackrumGame& game);
// The program's end: keyboard flags, palette and character set restored.
[[noreturn]] void EndStackrum(StackrumGame& game);

}  // namespace zelvoria
