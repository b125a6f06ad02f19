// The three reel windows, the reel strips, the spin and the payout rules.
#pragma once

#include <array>
#include <string_view>

#include "slots/corrazo_game.h"

namespace zelvoria {

enum class Symbol { kOrange, kPlum, kLemon, kBar, kCherry };

// The six-character name the strips hold and the rules compare.
std::string_view SymbolName(Symbol symbol);
Picture SymbolPicture(Symbol symbol);

inline constexpr int kWindowCount = 3;
inline constexpr std::array<int, kWindowCount> kStripLengths = {11, 11, 6};

// The symbol at stop `stop` (from 1) of window `window` (0-2).
Symbol StripSymbol(int window, int stop);

struct Rect {
  int x1, y1, x2, y2;
};
// The area cleared before each picture, and the rectangle a symbol's picture
// is put at, in window `window` (0-2).
Rect WindowArea(int window);
Rect SymbolRect(int window, Symbol symbol);

// Which of the ten payout rules a spin with these symbols falls under.
int PayoutRule(Symbol w1, Symbol w2, Symbol w3, int free_spin_credit);

// Four random numbers: the three stops, the third drawn again from 1-6.
std::array<int, kWindowCount> PickStops(Random& random);

// Clears window `window`'s area and puts `symbol` into it.
void ShowSymbol(CorrazoGame& game, int window, Symbol symbol);
// Puts `symbol` at its rectangle in window `window` without clearing.
void PutSymbol(CorrazoGame& game, int window, Symbol symbol);

// One whole spin: stops, animation, payout, message.
void SpinReels(CorrazoGame& game);
// The same with the stops given.
void SpinToStops(CorrazoGame& game, const std::array<int, kWindowCount>& stops);

// The common part of every win: sounds, the streak and its bonus, the coin.
void WinCelebration(CorrazoGame& game);

// Texts of the message line (row 17, column 48) and the free-spin note (row
// 19, column 48), both white on light blue.
inline constexpr int kMessageRow = 17;
inline constexpr int kFreeSpinRow = 19;
inline constexpr int kMessageColumn = 48;
void ShowMessage(CorrazoGame& game, std::string_view text);

}  // namespace zelvoria
