#include "calendar/goto_date.h"

#include <algorithm>
#include <string>

#include "calendar/calendar_files.h"
#include "calendar/calendar_startup.h"
#include "calendar/calendar_well.h"
#include "calendar/command_buttons.h"
#include "calendar/command_loop.h"
#include "calendar/field_editor.h"
#include "platform/video/display.h"

namespace zelvoria {

namespace {

constexpr int kMonthX = 399;
constexpr int kYearX = 432;
constexpr int kBoxTextY = 220;
constexpr int kCursorRow = 232;

// A cyan entry box with a one-pixel dark grey outline and white lower-left
// edge lines.
void EntryBox(PlanarDrawing& draw, int x1, int y1, int x2, int y2) {
  draw.PanelBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 8, 3, 1, 1);
  draw.PlaneLine(x1, y1 + 1, x1, y2, 15);
  draw.PlaneLine(x1, y2, x2 - 1, y2, 15);
}

// One box's entry: empty text, digits only, boxed. `key` tells what ended it.
std::string EditBox(DorvaneState& state, int max_length, int x, std::string& key) {
  std::string text;
  int cursor = 0;
  int mouse_x = 0;
  int mouse_y = 0;
  EditField(state, text, max_length, x, kBoxTextY, kDigitsMode, cursor, 0, 0, 1, kCursorRow, key,
            mouse_x, mouse_y);
  state.mouse.MouseHide();
  return text;
}

}  // namespace

void EnterDatePanel(DorvaneState& state) {
  PlanarDrawing& draw = state.draw;
  CalendarWell(draw, 355, 185, 505, 265, 7);
  EntryBox(draw, 393, 214, 419, 231);
  draw.TextAt("\xC4", 420, 218, 15, 7);
  EntryBox(draw, 423, 214, 471, 231);
  draw.TextAt("MM", 399, 199, 15, 7);
  draw.TextAt("YYYY", 432, 199, 15, 7);
  draw.TextAt("Enter Date", 393, 242, 14, 7);
}

void GotoMonthYear(const std::string& month_text, const std::string& year_text, int& month,
                   int& year) {
  const std::string joined = month_text + year_text;
  year = FieldNumber(joined.size() > 4 ? joined.substr(joined.size() - 4) : joined);
  // A one-digit month is that month; joined with the year it would read as
  // the month's digit followed by the year's first digit.
  month = FieldNumber(month_text.size() == 1 ? month_text : joined.substr(0, 2));
  year = std::clamp(year, 1899, 2100);
  month = std::clamp(month, 1, 12);
}

bool GotoCommand(DorvaneState& state) {
  Display& display = state.machine.display();
  display.copyPage(0, 1);
  PressButton(state, *ButtonOf(kGotoCommand));
  EnterDatePanel(state);

  std::string month;
  std::string year;
  std::string key;
  for (;;) {
    state.draw.TextAt("    ", kYearX, kBoxTextY, 0, 3);
    state.draw.TextAt("        ", kMonthX, kCursorRow, 0, 7);
    // Whatever ends the month box keeps its text; only an empty box cancels.
    month = EditBox(state, 2, kMonthX, key);
    if (month.empty()) break;
    year = EditBox(state, 4, kYearX, key);
    // Left at the start of the year box goes back to an empty month box.
    if (key != kBackUpKey) break;
  }
  if (month.empty() || year.empty()) {
    display.copyPage(1, 0);
    state.mouse.MouseReset();
    state.mouse.MouseLimits(43, 2, 594, 338);
    state.mouse.MouseMoveTo(state.command_x, state.command_y);
    return false;
  }
  GotoMonthYear(month, year, state.ShownMonth, state.ShownYear);
  display.copyPage(1, 0);
  const CellRect& old = state.HighlightRect;
  state.draw.PanelBox(old.x1, old.y1, old.x2, old.y2, 7, 7, 0, 0);
  state.mouse.MouseMoveTo(state.command_x, state.command_y);
  RebuildMonth(state);
  return true;
}

}  // namespace zelvoria
