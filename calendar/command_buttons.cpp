/*
 * Keeps one constant table of buttons that serves drawing, mouse hits and the press animation
 * alike. CommandAt and CommandForKey turn a point or a key into the same command numbers, ButtonOf
 * leads from a number back to its table entry, and PressButton animates that entry. The two areas
 * of the bottom strip are not in the table; their bounds stand in CommandAt.
 */
#include "calendar/command_buttons.h"

#include <cctype>

#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

constexpr int kColumnLeft = 522;
constexpr int kColumnRight = 590;

// Both corners belong to the rectangle, so a button covers 21 rows: top 46 gives rows 46 to 66,
// and the next button at 71 leaves rows 67 to 70 free.
constexpr CommandButton Button(int command, int top, std::string_view label, int label_x,
                               int colour = 8) {
  return {command, {kColumnLeft, top, kColumnRight, top + 20}, label, label_x, top + 7, colour};
}

constexpr std::array<CommandButton, 10> kColumn = {
    Button(kHelpCommand, 46, "Help", 540),
    Button(kNextYearCommand, 71, "+ Year", 532),
    Button(kPreviousYearCommand, 96, "- Year", 532),
    Button(kNextMonthCommand, 121, "+ Month", 528),
    Button(kPreviousMonthCommand, 146, "- Month", 528),
    Button(kTodayCommand, 171, "Today", 536),
    Button(kGotoCommand, 196, "Goto", 540),
    Button(kSearchCommand, 221, "Search", 532),
    Button(kIconsCommand, 246, "Icons", 536),
    Button(kQuitCommand, 271, "Esc", 544, 4),
};

}  // namespace

const std::array<CommandButton, 10>& CommandColumn() {
  return kColumn;
}

// Searches by number because the table follows the screen order, in which Search (9) stands before
// Icons (8). A caller that dereferences the result must pass a command of the column.
const CommandButton* ButtonOf(int command) {
  for (const CommandButton& button : kColumn) {
    if (button.command == command) return &button;
  }
  return nullptr;
}

int CommandAt(int x, int y) {
  for (const CommandButton& button : kColumn) {
    if (button.rect.contains(x, y)) return button.command;
  }
  // The switch's hit area reaches two columns into the next button.
  if (x >= 320 && x <= 390 && y >= 296 && y <= 313) return kEditBottomLineCommand;
  // Columns 389 and 390 pass both tests; the edit test comes first and wins there.
  if (x >= 389 && x <= 411 && y >= 296 && y <= 313) return kSwitchBottomLineCommand;
  return kNoCommand;
}

int CommandForKey(std::string_view key) {
  // An extended key arrives as a zero character followed by its scan code.
  if (key.size() == 2 && key[0] == '\0') {
    if (key[1] == 59) return kSwitchBottomLineCommand;  // F1
    if (key[1] == 60) return kEditBottomLineCommand;    // F2
    return kNoCommand;
  }
  if (key.size() != 1) return kNoCommand;
  // The cast keeps characters above 127 from reaching toupper as negative values, for which its
  // behaviour is undefined.
  switch (std::toupper(static_cast<unsigned char>(key[0]))) {
    case 'H':
      return kHelpCommand;
    case 'Y':
      return kNextYearCommand;
    case 'E':
      return kPreviousYearCommand;
    case 'M':
      return kNextMonthCommand;
    case 'O':
      return kPreviousMonthCommand;
    case 'T':
      return kTodayCommand;
    case 'G':
      return kGotoCommand;
    case 'S':
      return kSearchCommand;
    case 'I':
      return kIconsCommand;
    case 'Q':
    case 'N':
      return kEditBottomLineCommand;
    default:
      return kNoCommand;
  }
}

void ShortPause(DorvaneState& state) {
  state.machine.busyWait(state.DelayCount);
}

void PressButton(DorvaneState& state, const CellRect& rect, std::string_view label, int label_x,
                 int label_y, int label_colour) {
  BevelFrame(state.draw, rect.x1, rect.y1, rect.x2, rect.y2, 15, 8);
  state.draw.TextAt(label, label_x, label_y, 15, 7);
  // Without this wait the raised frame would replace the sunken one at once.
  ShortPause(state);
  BevelFrame(state.draw, rect.x1, rect.y1, rect.x2, rect.y2, 8, 15);
  state.draw.TextAt(label, label_x, label_y, label_colour, 7);
}

void PressButton(DorvaneState& state, const CommandButton& button) {
  PressButton(state, button.rect, button.label, button.label_x, button.label_y,
              button.label_colour);
}

}  // namespace zelvoria
