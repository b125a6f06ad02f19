// The command column and the two bottom-strip switches: the numbered
// commands, their buttons and labels, which point hits which, and the press
// animation of a button.
#pragma once

#include <array>
#include <string_view>

#include "calendar/dorvane_state.h"

namespace zelvoria {

enum CommandNumber {
  kNoCommand = 0,
  kHelpCommand = 1,
  kNextYearCommand = 2,
  kPreviousYearCommand = 3,
  kNextMonthCommand = 4,
  kPreviousMonthCommand = 5,
  kTodayCommand = 6,
  kGotoCommand = 7,
  kIconsCommand = 8,
  kSearchCommand = 9,
  kQuitCommand = 10,
  kEditBottomLineCommand = 11,    // edit the quote or the foot-note
  kSwitchBottomLineCommand = 12,  // switch between quotes and foot-notes
};

struct CommandButton {
  int command;
  CellRect rect;
  std::string_view label;
  int label_x, label_y;
  int label_colour;  // when raised
};

// The ten buttons of the command column, top to bottom.
const std::array<CommandButton, 10>& CommandColumn();
// The button of a command of the column; nullptr for 11, 12 and others.
const CommandButton* ButtonOf(int command);

// The command whose button or switch lies under (x, y), or kNoCommand. The
// column's buttons have gaps of four rows between them.
int CommandAt(int x, int y);
// The command of a key as the loop reads it (letters in either case, F1,
// F2); kNoCommand for any other key. Esc is not here: it quits without the
// button animation.
int CommandForKey(std::string_view key);

// Presses the button: its frame sunken and the label white, a short pause,
// then raised again with the label in its own colour.
void PressButton(DorvaneState& state, const CellRect& rect, std::string_view label, int label_x,
                 int label_y, int label_colour);
void PressButton(DorvaneState& state, const CommandButton& button);

// The pause of DelayCount steps that every press and cell press takes.
void ShortPause(DorvaneState& state);

}  // namespace zelvoria
