/*
 * Draws the machine's panels and buttons and turns keys and clicks into spins, odds screens or the
 * end of play. Each pass of SlotCommandLoop waits for one command, hides the pointer, blanks the
 * old messages and passes the command to Dispatch, whose result says whether the totals need
 * redrawing. WaitKeyOrClick keeps mouse_press_used in the game between waits, so one press cannot
 * answer two of them.
 */
#include "slots/machine_screen.h"

#include <cctype>

#include "slots/odds_screen.h"
#include "slots/reels.h"
#include "slots/start_and_end.h"
#include "slots/totals.h"
#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

constexpr int kButtonLeft = 436;
constexpr int kButtonRight = 480;
constexpr int kSpinTop = 70, kExitTop = 110, kOddsTop = 150;
constexpr int kButtonHeight = 20;
constexpr int kLabelX = 443;
constexpr int kFace = 5;
constexpr int kExitPressSteps = 250;
constexpr char kEnter = '\r';
constexpr char kEsc = '\x1B';

bool OnButton(int x, int y, int top) {
  // All four edges count: Spin, with its top at 70, takes y from 70 to 90. The tops lie 40 apart,
  // so no point hits two buttons.
  return x >= kButtonLeft && x <= kButtonRight && y >= top && y <= top + kButtonHeight;
}

void DrawButton(CorrazoGame& game, int top, const char* label) {
  BevelPanel(game.draw, kButtonLeft, top, kButtonRight, top + kButtonHeight, 8, 13, kFace);
  game.draw.TextAt(label, kLabelX, top + 4, 15, kFace);
}

// Step 4 of the loop for one command; true when the totals are to be shown
// again before the next wait.
bool Dispatch(CorrazoGame& game, const SlotCommand& command) {
  if (command.key == "End") {
    PressExit(game);
    EndPlay(game);
  }
  if (command.key.size() == 1 && command.key[0] == kEnter) {
    PressSpin(game);
    SpinReels(game);
    return true;
  }
  const bool odds_key =
      command.key.size() == 1 && std::toupper(static_cast<unsigned char>(command.key[0])) == 'O';
  // A key that ended the wait leaves the position at 0, 0, outside the buttons, so it cannot pass
  // for a click.
  if (odds_key || OnOdds(command.x, command.y)) {
    PressOdds(game);
    ShowOdds(game);
  }
  if (OnSpin(command.x, command.y)) {
    PressSpin(game);
    SpinReels(game);
    return true;
  }
  if (OnExit(command.x, command.y)) {
    PressExit(game);
    EndPlay(game);
  }
  return false;
}

}  // namespace

bool OnSpin(int x, int y) {
  return OnButton(x, y, kSpinTop);
}
bool OnExit(int x, int y) {
  return OnButton(x, y, kExitTop);
}
bool OnOdds(int x, int y) {
  return OnButton(x, y, kOddsTop);
}

void DrawMachineScreen(CorrazoGame& game) {
  FramedWell(game.draw, 355, 187, 570, 338, 9, 0, 0, 0, WellOutline::kBlack);
  FramedWell(game.draw, 355, 16, 570, 53, 2, 0, 0, 0, WellOutline::kBlack);
  DrawButton(game, kSpinTop, "Spin");
  DrawButton(game, kExitTop, "Exit");
  DrawButton(game, kOddsTop, "Odds");
  game.draw.TextAtCell("   SCORE   ", 15, 53, 14, 9);
}

SlotCommand WaitKeyOrClick(CorrazoGame& game) {
  SlotCommand command;
  int buttons = 0;
  int x = 0;
  int y = 0;
  game.mouse.MouseRead(buttons, x, y);
  // A release since the last wait is noticed here, so a press that comes before the loop's first
  // read counts as new.
  if (buttons == 0) game.mouse_press_used = false;
  do {
    command.key = game.machine.inkey();
    game.mouse.MouseShow();
    game.mouse.MouseRead(buttons, x, y);
    // A press acts once: the drawing is instant, so a button still held
    // from the last command would otherwise end this wait at once.
    if (buttons == 0) game.mouse_press_used = false;
    if (buttons >= 1 && !game.mouse_press_used) {
      game.mouse_press_used = true;
      command.x = x;
      command.y = y;
      return command;
    }
  } while (command.key.empty());
  if (command.key.size() == 1 && command.key[0] == kEsc) {
    // Three characters, so it cannot be mistaken for a plain key of one or an extended key of two.
    command.key = "End";
  } else if (command.key.size() == 2) {
    command.ext = static_cast<unsigned char>(command.key[1]);
  } else if (std::toupper(static_cast<unsigned char>(command.key[0])) == 'R') {
    game.mouse.MouseInit();
  }
  return command;
}

// Swaps the bevel's two edge colours and moves the label one pixel right, so the button looks
// pushed in, then draws it raised again after the wait.
void PressSpin(CorrazoGame& game) {
  game.effect(1);
  BevelPanel(game.draw, kButtonLeft, kSpinTop, kButtonRight, kSpinTop + kButtonHeight, 13, 8,
             kFace);
  game.draw.TextAt("Spin", kLabelX + 1, kSpinTop + 4, 8, kFace);
  game.machine.busyWait(game.DelayCount);
  BevelPanel(game.draw, kButtonLeft, kSpinTop, kButtonRight, kSpinTop + kButtonHeight, 8, 13,
             kFace);
  game.draw.TextAt("Spin", kLabelX, kSpinTop + 4, 15, kFace);
  game.mouse.MouseShow();
}

void PressOdds(CorrazoGame& game) {
  game.effect(1);
  BevelFrame(game.draw, kButtonLeft, kOddsTop, kButtonRight, kOddsTop + kButtonHeight, 13, 8);
  game.draw.TextAt("Odds", kLabelX, kOddsTop + 4, 8, kFace);
  game.machine.busyWait(game.DelayCount);
  BevelFrame(game.draw, kButtonLeft, kOddsTop, kButtonRight, kOddsTop + kButtonHeight, 8, 13);
  game.draw.TextAt("Odds", kLabelX, kOddsTop + 4, 15, kFace);
  game.mouse.MouseShow();
}

// Unlike the other two presses, this one holds for a fixed number of steps whatever DelayCount is,
// and it does not show the pointer again.
void PressExit(CorrazoGame& game) {
  game.effect(3);
  BevelFrame(game.draw, kButtonLeft, kExitTop, kButtonRight, kExitTop + kButtonHeight, 8, 8);
  game.draw.TextAt("Exit", kLabelX, kExitTop + 4, 13, kFace);
  game.machine.busyWait(kExitPressSteps);
  BevelFrame(game.draw, kButtonLeft, kExitTop, kButtonRight, kExitTop + kButtonHeight, 8, 13);
  game.draw.TextAt("Exit", kLabelX, kExitTop + 4, 15, kFace);
}

void SlotCommandLoop(CorrazoGame& game) {
  for (;;) {
    ShowTotals(game);
    bool show_totals = false;
    // Commands other than a spin stay in this inner loop, so after the first showing the totals
    // are redrawn only when the reels have turned.
    while (!show_totals) {
      game.effect(1);
      const SlotCommand command = WaitKeyOrClick(game);
      // The wait left the pointer showing; drawing under it would be spoiled when the driver later
      // puts back the pixels it saved.
      game.mouse.MouseHide();
      game.draw.PanelBox(490, 240, 558, 277, 9, 9, 0, 0);
      game.draw.TextAtCell(std::string(10, ' '), kFreeSpinRow, kMessageColumn, 15, 9);
      show_totals = Dispatch(game, command);
    }
  }
}

}  // namespace zelvoria
