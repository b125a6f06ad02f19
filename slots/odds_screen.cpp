/*
 * Shows the payout table over the machine screen, waits for one key or click, then brings the
 * screen back from its copy on page 1. A reset is carried out while the table is still up, but the
 * new score is drawn only after the copy is back, which would otherwise cover it.
 */
#include "slots/odds_screen.h"

#include <array>
#include <string>

#include "platform/video/display.h"
#include "slots/machine_screen.h"
#include "slots/reels.h"
#include "slots/totals.h"
#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

constexpr int kFace = 5;
constexpr int kTableColumn = 11;
constexpr int kTableFirstRow = 5;

// Row 5 and rows 7-15; row 6 holds "A lose is" further right.
constexpr std::array<const char*, 10> kTable = {
    "Symbol    How Many   Odds    Payout",
    "Cherry       3       9-23    $10.00",
    "Cherry       2       7-18     $4.00  Left & Middle Windows",
    "Cherry       1       4-9      $2.00  Left Window",
    "Plum         3       5-23    $25.00",
    "Orange       3       4-23    $35.00",
    "Bar          3       3-23    $50.00",
    "Lemons Lose  3       3-23    -$8.00",
    "Lemons Lose  1 or 2  2-23    -$2.00",
    "Bar-Cherry-Bar  (free spin)  $15.00",
};

constexpr int kResetX1 = 406, kResetY1 = 180, kResetX2 = 430, kResetY2 = 200;

void DrawOdds(CorrazoGame& game) {
  PlanarDrawing& draw = game.draw;
  FramedWell(draw, 40, 10, 575, 250, kFace, 7, 0, 0, WellOutline::kBlack);
  // This point lies below and right of the Reset Score rectangle, so a click made without moving
  // the mouse resets nothing.
  game.mouse.MouseMoveTo(470, 225);
  draw.TextAt("Odds for Morvantics's Corrazo!", 185, 33, 14, kFace);
  draw.PanelBox(57, 55, 558, 232, 8, -1, 1, 1);
  draw.PanelBox(58, 54, 559, 231, 15, -1, 1, 1);
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    const int row = i == 0 ? kTableFirstRow : kTableFirstRow + 1 + static_cast<int>(i);
    draw.TextAtCell(kTable[i], row, kTableColumn, 15, kFace);
  }
  draw.TextAtCell("Click any button to EXIT this screen!", 17, 21, 13, kFace);
  draw.TextAtCell("A lose is  -$2.00", 6, 51, 13, kFace);
  BevelPanel(draw, kResetX1, kResetY1, kResetX2, kResetY2, 8, 10, 2);
  draw.TextAt("Reset Score", 440, 184, 15, kFace);
}

}  // namespace

bool OnResetScore(int x, int y) {
  return x >= kResetX1 && x <= kResetX2 && y >= kResetY1 && y <= kResetY2;
}

void ShowOdds(CorrazoGame& game) {
  Display& display = game.machine.display();
  game.mouse.MouseHide();
  // Saved with the pointer hidden and before the table is drawn, or the copy would hold the
  // pointer or parts of the table.
  display.copyPage(0, 1);
  DrawOdds(game);
  const SlotCommand command = WaitKeyOrClick(game);
  game.mouse.MouseHide();
  // Also stands for no reset asked for, so leaving by a key or a click elsewhere skips the
  // redrawing below.
  ResetResult reset = ResetResult::kNoFile;
  if (OnResetScore(command.x, command.y)) {
    BevelPanel(game.draw, kResetX1, kResetY1, kResetX2, kResetY2, 10, 8, 2);
    game.machine.busyWait(game.DelayCount);
    BevelPanel(game.draw, kResetX1, kResetY1, kResetX2, kResetY2, 8, 10, 2);
    reset = ResetHighScore(game);
  }
  display.copyPage(1, 0);
  if (reset != ResetResult::kNoFile) {
    // Blanked first, because a shorter amount would leave the end of the old one standing.
    game.draw.TextAtCell("$     ", 3, 59, 15, 2);
    game.draw.TextAtCell(Dollars(game.values.HighScore), 3, 59, 15, 2);
  }
  // Our own text, on the message line until the next spin clears it.
  if (reset == ResetResult::kRefused) ShowMessage(game, "Reset Failed! ");
}

}  // namespace zelvoria
