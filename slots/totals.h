// The totals panel, the high score and its file, and the farewell messages.
#pragma once

#include <string>

#include "slots/corrazo_game.h"

namespace zelvoria {

// A money value as shown: "$" and its digits, with a minus sign when
// negative ($-6).
std::string Dollars(int value);

// MaxTotal follows GrandTotal up; the high-score line, the grand total and
// the Max, Loses and Winnings lines.
void ShowTotals(CorrazoGame& game);

// Opens Hiscore.kvt (created empty when missing) and sets HighScore from
// record 1, or to 25 when that holds 0 or nothing readable.
void ReadHighScore(CorrazoGame& game);
// Writes GrandTotal as record 1; false when the drive refused it, which
// leaves the old file whole.
bool SaveHighScore(CorrazoGame& game);
enum class ResetResult {
  kNoFile,   // HiScore.Kvt is missing: nothing was done
  kReset,    // the file holds 25 and so does HighScore
  kRefused,  // the drive refused the new record; HighScore is what the file holds
};
// The Reset Score action: when HiScore.Kvt exists, it is made anew holding
// 25 and HighScore becomes 25.
ResetResult ResetHighScore(CorrazoGame& game);

// The end-of-play messages for the final GrandTotal, each held 5 seconds;
// a new top winner's total is saved, and a save the drive refused is said
// in the congratulation's panel.
void Farewell(CorrazoGame& game);

}  // namespace zelvoria
