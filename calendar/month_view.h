// The month grid inside the main panel: day numbers with weekends and the
// selected day marked, reminder icons, the month title, the bottom strip,
// the grid lines and the command column.
#pragma once

#include <string>

#include "calendar/dorvane_state.h"

namespace zelvoria {

bool IsLeapYear(int year);
// Column 0-6 (Sunday first) of the 1st of the month, and its length.
int FirstWeekday(const DorvaneState& state, int year, int month, int& days_in_month);
// The icon key of a day: month, day and year as numbers, one after another.
std::string DayKey(int month, int day, int year);
// The days left in `year` after `day` of `month`.
int DaysLeftInYear(int year, int month, int day);
// The x of a month title of `length` characters: 282 - 8 x half the length,
// an exact half rounded to the even neighbour.
int TitleX(int length);
// "February, 1994".
std::string MonthTitle(const std::string& name, int year);

// Draws the whole month view from the state and fills DayCells,
// HighlightRect and DaysLeft. Leaves the pointer hidden and the 8x16 font.
void DrawMonth(DorvaneState& state);
// The grid lines and the ten command buttons with their labels.
void DrawGridAndButtons(DorvaneState& state);
// One reminder icon in design 1-18 (others draw nothing); the calendar
// passes x2 = x1 + 10 and y2 = y1 + 10. Leaves the 8x16 font selected.
void DrawReminderIcon(DorvaneState& state, int x1, int y1, int x2, int y2, int design);
// The number box of the bottom strip: QuoteNumber or ShownMonth.
void DrawNumberBoxText(DorvaneState& state);

}  // namespace zelvoria
