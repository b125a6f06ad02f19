// What follows a landing: full rows removed with their flash and collapse on
// screen, the points and bonus, the level rule, and the score milestones.
#pragma once

#include "blocks/full_rows.h"
#include "blocks/game_values.h"
#include "blocks/stackrum_game.h"

namespace zelvoria {

// Removes the full rows of the board, adds their points and the bonus of
// every tenth clearing landing, and flashes and collapses each run on
// screen, the upper run first.
void RemoveFullRows(StackrumGame& game);

// Flashes board rows top..bottom (numbered as before this landing's
// removals) four times and moves the picture above them down over them.
void FlashAndCollapse(StackrumGame& game, const RowRun& run);

// The level rule, then the score and level values redrawn.
void UpdateLevel(StackrumGame& game);

// Plays on below the next milestone; at one, the fanfare and a key decide.
MilestoneOutcome CheckScoreMilestones(StackrumGame& game);

}  // namespace zelvoria
