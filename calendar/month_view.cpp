/*
 * Lays out one month on the screen and works out the dates behind it. DrawMonth is the centre: it
 * takes the first weekday and the month's length from FirstWeekday, clears the day cells, draws
 * the numbers, icons and selection frame, and finishes with the bottom strip. On the way it leaves
 * DaysInMonth, DayCells, HighlightRect and DaysLeft in DorvaneState. DrawGridAndButtons paints the
 * row lines and the command column, which DrawMonth does not draw. The routines also switch the
 * current font, so the order of font calls matters.
 */
#include "calendar/month_view.h"

#include <string>

#include "calendar/calendar_files.h"
#include "calendar/command_buttons.h"
#include "platform/dos/number_text.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

constexpr int kFirstYear = 1899;  // 1 January 1899 was a Sunday
constexpr int kFirstRowY = 69;
constexpr int kRowHeight = 48;
constexpr int kColumnWidth = 68;
constexpr int kLastAnchorX = 499;

void Fill(PlanarDrawing& draw, const CellRect& rect, int colour) {
  draw.PanelBox(rect.x1, rect.y1, rect.x2, rect.y2, colour, colour, 0, 0);
}

// The marked day: a raised frame with a sunken well inside, and the area
// that the next move of the selection clears.
void DrawSelection(DorvaneState& state, int tx, int ay, bool one_digit) {
  PlanarDrawing& draw = state.draw;
  // The frame is four pixels wider to the left of a one-digit number, whose
  // text stands four pixels right of its anchor.
  const int left = one_digit ? 26 : 22;
  // tx is ax + 4 for one digit, so both cases put the left edge at ax - 22; the right edge is ax +
  // 38 or ax + 39.
  const int right = one_digit ? 34 : 39;
  const int inner_left = one_digit ? 22 : 18;
  const int inner_right = one_digit ? 30 : 35;
  WindowFrame(draw, tx - left, ay - 14, tx + right, ay + 27, 7);
  draw.PanelBox(tx - inner_left, ay - 10, tx + inner_right, ay + 23, 0, 7, 1, 1);
  draw.PlaneLine(tx - inner_left - 1, ay - 10, tx - inner_left - 1, ay + 23, 15);
  draw.PlaneLine(tx - inner_left - 1, ay + 24, tx + inner_right, ay + 24, 15);
  // Reaches at least two pixels past the frame's corners on every side, so GotoCommand, which
  // fills it with colour 7, clears a margin as well.
  state.HighlightRect = {tx - left - 2, ay - 16, tx + (one_digit ? 37 : 41), ay + 29};
  if (one_digit && ay == kFirstRowY) --state.HighlightRect.x1;
}

// The number box right of the switch: the quote's number or the month's.
int NumberBoxX(int value, int mode) {
  // Each further digit moves the text 5 pixels left, which keeps it roughly centred. In notes mode
  // only 1 to 12 have a position; -1 means nothing is drawn.
  if (value >= 1 && value <= 9) return 438;
  if (value >= 10 && value <= 99 && (mode == 1 || value <= 12)) return 433;
  if (mode != 1) return -1;
  if (value >= 100 && value <= 999) return 428;
  if (value >= 1000 && value <= 31999) return 423;
  return -1;
}

void DrawBottomStrip(DorvaneState& state) {
  PlanarDrawing& draw = state.draw;
  Font8(state.machine);
  BevelPanel(draw, 184, 296, 314, 313, 15, 8, 0);
  draw.TextAt("Days Left " + numberText(state.DaysLeft), 194, 301, 7, 0);
  BevelPanel(draw, 469, 296, 510, 313, 15, 8, 0);
  draw.TextAt("Leap", 474, 301, IsLeapYear(state.ShownYear) ? 2 : 8, 0);
  BevelPanel(draw, 320, 296, 386, 313, 8, 15, 7);
  if (state.QuoteMode == 0) draw.TextAt("Notes", 335, 301, 8, 7);
  if (state.QuoteMode == 1) draw.TextAt("Quotes", 330, 301, 8, 7);
  BevelPanel(draw, 389, 296, 411, 313, 8, 15, 7);
  Font14(state.machine);
  draw.TextAt("\xEC", 396, 298, 8, 7);
  Font8(state.machine);
  BevelPanel(draw, 417, 298, 463, 311, 15, 8, 0);
  DrawNumberBoxText(state);
  BevelPanel(draw, 184, 319, 510, 335, 15, 8, 0);
  draw.TextAt(state.QuoteMode == 1 ? state.QuoteText : state.FootNoteText, 194, 324, 7, 0);
}

}  // namespace

std::array<MonthEntry, 12> StandardMonthTable() {
  return {{
      {31, "January"},
      {28, "February"},
      {31, "March"},
      {30, "April"},
      {31, "May"},
      {30, "June"},
      {31, "July"},
      {31, "August"},
      {30, "September"},
      {31, "October"},
      {30, "November"},
      {31, "December"},
  }};
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Counts weekday shifts since 1 January 1899: 365 days are 52 weeks and one day, so a year adds 1
// and a leap year 2. The result runs from 0 for Sunday to 6 for Saturday. March 1904: 5 for
// 1899-1903, 31 + 28 for the two months and 1 for the leap day make 65, and 65 % 7 = 2, a Tuesday.
// The month must be 1-12, and MonthTable must hold 28 for February, since the leap day is added
// here.
int FirstWeekday(const DorvaneState& state, int year, int month, int& days_in_month) {
  long count = 0;
  for (int y = kFirstYear; y < year; ++y) count += IsLeapYear(y) ? 2 : 1;
  for (int m = 1; m < month; ++m) count += state.MonthTable[static_cast<std::size_t>(m - 1)].days;
  days_in_month = state.MonthTable[static_cast<std::size_t>(month - 1)].days;
  if (IsLeapYear(year)) {
    if (month > 2) ++count;
    if (month == 2) days_in_month = 29;
  }
  return static_cast<int>(count % 7);
}

// Joined without padding or separators: 2 March 1994 gives "321994". The keys in the icon file are
// compared with this text, so another form would no longer match them.
std::string DayKey(int month, int day, int year) {
  return std::to_string(month) + std::to_string(day) + std::to_string(year);
}

// 31 December gives 0. For 1 March 1996 the day of the year is 1 + 31 + 28 + 1 = 61, and 366 - 61
// = 305.
int DaysLeftInYear(int year, int month, int day) {
  const std::array<MonthEntry, 12> months = StandardMonthTable();
  int day_of_year = day;
  for (int m = 1; m < month; ++m) day_of_year += months[static_cast<std::size_t>(m - 1)].days;
  if (IsLeapYear(year) && month > 2) ++day_of_year;
  return (IsLeapYear(year) ? 366 : 365) - day_of_year;
}

// Moves left 8 pixels for every two characters: length 14 gives 282 - 56 = 226. For 15 the half,
// 7.5, becomes 8 and x is 218; for 13 it becomes 6 and x is 234.
int TitleX(int length) {
  int half = length / 2;
  if (length % 2 != 0 && half % 2 != 0) ++half;  // an exact half goes to the even neighbour
  return 282 - 8 * half;
}

std::string MonthTitle(const std::string& name, int year) {
  return name + "," + numberText(year);
}

void DrawMonth(DorvaneState& state) {
  PlanarDrawing& draw = state.draw;
  Machine& machine = state.machine;
  const int first_column =
      FirstWeekday(state, state.ShownYear, state.ShownMonth, state.DaysInMonth);
  state.month_name =
      TrimRight(state.MonthTable[static_cast<std::size_t>(state.ShownMonth - 1)].name);
  const std::string title = MonthTitle(state.month_name, state.ShownYear);

  state.mouse.MouseHide();
  draw.PlaneLine(517, 2, 517, 338, 15);
  draw.PlaneLine(518, 2, 518, 338, 8);
  draw.PlaneLine(43, 51, 515, 51, 8);
  draw.PlaneLine(43, 52, 515, 52, 15);
  for (int x = 109; x <= 449; x += kColumnWidth) {
    draw.PlaneLine(x, 53, x, 291, 15);
    draw.PlaneLine(x + 1, 53, x + 1, 291, 8);
  }

  Font16(machine);
  BevelPanel(draw, 178, 8, 380, 29, 15, 8, 0);
  draw.TextAt(title, TitleX(static_cast<int>(title.size())), 11, 7, 0);

  // A first day in column 6 plus 31 days needs 37 cells, hence 0 to 36. The fill starts 10 pixels
  // above the number but the selection frame 14, so an old frame has to be cleared through
  // HighlightRect.
  for (int k = 0; k <= 36; ++k) {
    const int cx = 67 + 67 * (k % 7);
    const int cy = kFirstRowY + kRowHeight * (k / 7);
    Fill(draw, {cx - 18, cy - 10, cx + 31, cy + 27}, 7);
  }

  int ax = 68 + kColumnWidth * first_column;
  int ay = kFirstRowY;
  for (int d = 1; d <= state.DaysInMonth; ++d) {
    state.DayCells[static_cast<std::size_t>(d)] = {ax - 22, ay - 14, ax + 39, ay + 27};
    const std::string key = DayKey(state.ShownMonth, d, state.ShownYear);
    const bool selected = d == state.SelectedDay;
    bool selected_has_icon = false;
    for (const std::string& icon_key : state.IconKeys) {
      // Keys are held padded to full width; a blanked one trims to nothing and matches no day.
      if (Trim(icon_key) != key) continue;
      if (selected) {
        // The icon is drawn later, because DrawSelection fills the well and would cover it.
        selected_has_icon = true;
        break;
      }
      DrawReminderIcon(state, ax - 18, ay + 17, ax - 8, ay + 27, state.IconStyle);
    }
    const std::string number = std::to_string(d);
    const bool one_digit = number.size() == 1;
    const int tx = one_digit ? ax + 4 : ax;
    int colour;
    if (selected) {
      DrawSelection(state, tx, ay, one_digit);
      if (selected_has_icon) {
        DrawReminderIcon(state, ax - 16, ay + 12, ax - 6, ay + 22, state.IconStyle);
      }
      // Set only when the selected day exists in this month; otherwise DaysLeft and HighlightRect
      // keep their earlier values.
      state.DaysLeft = DaysLeftInYear(state.ShownYear, state.ShownMonth, d);
      colour = 4;
    } else {
      // Column 0 has tx 67 to 72, column 5 ends at 412 and column 6 starts at 475, so Sundays and
      // Saturdays get colour 1.
      colour = (tx >= 67 && tx <= 72) || tx > 419 ? 1 : 9;
    }
    draw.TextAt(number, tx, ay, colour, 7);
    ax += kColumnWidth;
    if (ax > kLastAnchorX) {
      ax = 67;
      ay += kRowHeight;
    }
  }

  // Has to follow the loop, which sets the DaysLeft shown in the strip.
  DrawBottomStrip(state);
  Font16(machine);
}

void DrawNumberBoxText(DorvaneState& state) {
  const int value = state.QuoteMode == 1 ? state.QuoteNumber : state.ShownMonth;
  if (state.QuoteMode != 0 && state.QuoteMode != 1) return;
  const int x = NumberBoxX(value, state.QuoteMode);
  if (x >= 0) state.draw.TextAt(std::to_string(value), x, 301, 7, 0);
}

void DrawGridAndButtons(DorvaneState& state) {
  PlanarDrawing& draw = state.draw;
  draw.PlaneLine(517, 2, 517, 338, 15);
  draw.PlaneLine(518, 2, 518, 338, 8);
  draw.PlaneLine(43, 51, 515, 51, 8);
  draw.PlaneLine(43, 52, 515, 52, 15);
  for (int y = 99; y <= 291; y += kRowHeight) {
    draw.PlaneLine(43, y, 515, y, 8);
    draw.PlaneLine(43, y + 1, 515, y + 1, 15);
  }
  // Only the first two columns go on below y 291, for the 36th and 37th cells; the bottom strip
  // takes the space to their right.
  draw.PlaneLine(109, 291, 109, 338, 15);
  draw.PlaneLine(110, 291, 110, 338, 8);
  draw.PlaneLine(177, 291, 177, 338, 15);
  draw.PlaneLine(178, 291, 178, 338, 8);
  for (const CommandButton& button : CommandColumn()) {
    BevelFrame(draw, button.rect.x1, button.rect.y1, button.rect.x2, button.rect.y2, 8, 15);
  }
  Font8(state.machine);
  for (const CommandButton& button : CommandColumn()) {
    draw.TextAt(button.label, button.label_x, button.label_y, button.label_colour, 7);
  }
}

// A design without a branch or table entry draws nothing. Sheet designs reach up to two pixels
// above y1 and right of x2, while character designs use only x1 and y1. The 16-line font is left
// selected, which DrawMonth needs for its day numbers.
void DrawReminderIcon(DorvaneState& state, int x1, int y1, int x2, int y2, int design) {
  PlanarDrawing& draw = state.draw;
  Font8(state.machine);
  auto writing_lines = [&](int left, int first_dy) {
    draw.PlaneLine(left, y1 + first_dy, x1 + 6, y1 + first_dy, 8);
    for (int dy = first_dy + 2; dy <= first_dy + 6; dy += 2) {
      draw.PlaneLine(left, y1 + dy, x1 + 9, y1 + dy, 8);
    }
  };
  auto sheet = [&](int fill) {
    draw.PanelBox(x1 + 1, y1, x2, y2 - 1, 8, fill, 1, 1);
    draw.PanelBox(x1 + 2, y1 - 1, x2 + 1, y2 - 2, 15, -1, 1, 1);
  };
  struct CharacterIcon {
    int design;
    char character;
    int colour;
  };
  constexpr CharacterIcon kCharacters[] = {
      {4, '\x01', 8}, {5, '\x03', 4},  {6, 'r', 8},     {7, '\x04', 15},
      {8, '\x05', 2}, {9, '\x06', 0},  {13, 'x', 0},    {14, '\xFB', 14},
      {15, 'R', 8},   {16, '\x0F', 5}, {17, '\x0D', 4},
  };

  if (design >= 1 && design <= 3) {
    constexpr int fills[] = {15, 7, 14};
    sheet(fills[design - 1]);
    for (int dy = -2; dy <= 0; ++dy) draw.PlaneLine(x2 - 2, y1 + dy, x2 + 2, y1 + dy, 7);
    draw.PlaneLine(x2 - 2, y1 + 1, x2 + 2, y1 + 1, 8);
    draw.PlaneLine(x2 - 2, y1 - 1, x2 - 2, y1 + 1, 8);
    draw.PlaneLine(x2 - 1, y1 - 2, x2 + 2, y1 + 1, 15);
    writing_lines(x1 + 3, 1);
  } else if (design >= 10 && design <= 12) {
    constexpr int fills[] = {15, 7, 14};
    sheet(fills[design - 10]);
    writing_lines(x1 + 3, 1);
  } else if (design == 18) {
    draw.PanelBox(x1 + 1, y1, x2, y2 - 1, 8, 14, 1, 1);
    draw.PlaneLine(x2 - 2, y1 - 2, x2 + 1, y1 - 2, 7);
    draw.PlaneLine(x2 - 2, y1 - 1, x2 + 1, y1 - 1, 7);
    draw.PlaneLine(x2 - 2, y1, x2 + 2, y1, 7);
    draw.PlaneLine(x2 - 2, y1 + 1, x2 + 1, y1 + 1, 8);
    draw.PlaneLine(x2 - 2, y1 - 1, x2 - 2, y1 + 1, 8);
    draw.PlaneLine(x2 - 1, y1 - 1, x2 + 1, y1 + 1, 8);
    writing_lines(x1 + 2, 2);
  } else {
    for (const CharacterIcon& icon : kCharacters) {
      if (icon.design == design) {
        draw.TextAt(std::string_view(&icon.character, 1), x1, y1, icon.colour, 7);
      }
    }
  }
  Font16(state.machine);
}

}  // namespace zelvoria
