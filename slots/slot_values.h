// The slot machine's money and play values, 16-bit whole dollars. The game
// sets no limit, and long play can carry a total to the end of the 16-bit
// range: there it is held, never wrapping round to the other sign.
#pragma once

#include <cstdint>

namespace zelvoria {

inline constexpr int16_t kStartingTotal = 25;
inline constexpr int16_t kFirstHighScore = 25;

struct SlotValues {
  int16_t GrandTotal = kStartingTotal;
  int16_t MaxTotal = 0;
  int16_t Winnings = 0;
  int16_t Loses = 0;  // negative
  int16_t HighScore = kFirstHighScore;
  int16_t FreeSpinCredit = 0;  // 1: the next losing spin costs nothing
  int16_t WinStreak = 0;       // winning spins in a row, 0-2
};

// value + delta, held at -32768 and 32767.
int16_t HeldSum(int16_t value, int delta);

}  // namespace zelvoria
