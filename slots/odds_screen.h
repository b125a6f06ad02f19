// The odds screen over the machine, with its Reset Score button.
#pragma once

#include "slots/corrazo_game.h"

namespace zelvoria {

// Saves the machine screen on page 1, shows the payout table and waits for
// any key or click; a click on Reset Score resets the high score. The
// machine screen comes back exactly as it was, with the new high score when
// it was reset.
void ShowOdds(CorrazoGame& game);

// The Reset Score button's rectangle, corners included.
bool OnResetScore(int x, int y);

}  // namespace zelvoria
