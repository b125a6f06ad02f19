// Game after game: level choice, the falling pieces, landing, game over and
// the score table, until the player ends play.
#pragma once

#include "blocks/stackrum_game.h"

namespace zelvoria {

void GameLoop(StackrumGame& game);

// A new random piece at the spawn place, with the new-piece music.
void NewPiece(StackrumGame& game);

}  // namespace zelvoria
