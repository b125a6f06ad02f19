// The machine's fixed screen furniture and its command loop: the totals,
// the wait for a key or a click, and the three buttons.
#pragma once

#include <string>

#include "slots/corrazo_game.h"

namespace zelvoria {

// What ended a wait: the key ("" for none, "End" for Esc, two characters for
// an extended key), its scan code, and the pointer position of a click (0, 0
// when a key ended the wait).
struct SlotCommand {
  std::string key;
  int ext = 0;
  int x = 0;
  int y = 0;
};

// The message and high-score panels, the Spin, Exit and Odds buttons and the
// SCORE title.
void DrawMachineScreen(CorrazoGame& game);

// Polls the keyboard and the mouse until a key is read or a button is
// pressed (one still held from the click that ended the last wait does not
// count again); R (either case) also resets the mouse driver.
SlotCommand WaitKeyOrClick(CorrazoGame& game);

// The press animations of the three buttons.
void PressSpin(CorrazoGame& game);
void PressOdds(CorrazoGame& game);
void PressExit(CorrazoGame& game);

// Buttons by their inclusive rectangles.
bool OnSpin(int x, int y);
bool OnExit(int x, int y);
bool OnOdds(int x, int y);

// Totals, then command after command until play ends; never returns.
[[noreturn]] void SlotCommandLoop(CorrazoGame& game);

}  // namespace zelvoria
