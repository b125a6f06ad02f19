// Game after game: level choice, the falling pieces, landing, game over and
// the score table, until the player ends play.
#pragma once

#include <string_view>

#include "blocks/game_values.h"
#include "blocks/stackrum_game.h"

namespace zelvoria {

void GameLoop(StackrumGame& game);

enum class KeyResult { kPlayOn, kQuit };

// One key of the key loop (as read; empty when none): pause and quit
// prompts, or a move, turn or drop that is drawn when the piece fits and
// undone when it does not.
KeyResult HandleGameKey(StackrumGame& game, std::string_view key);

// The piece moves down one row, or lands when it cannot; the next fall
// deadline is set.
void FallStep(StackrumGame& game);

// After a landing: the piece settles, full rows go, the level rule and the
// milestones; what the milestones decide.
MilestoneOutcome FinishLanding(StackrumGame& game);

// A new random piece at the spawn place, with the new-piece music.
void NewPiece(StackrumGame& game);

}  // namespace zelvoria
