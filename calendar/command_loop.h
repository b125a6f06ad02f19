// The calendar's polling loop: the clock, the pointer over the grid, the
// command buttons and keys, the day selection, Goto and quitting.
#pragma once

#include <string>

#include "calendar/dorvane_state.h"

namespace zelvoria {

// Runs until the user quits; ends the program.
[[noreturn]] void CommandLoop(DorvaneState& state);

// The clock text of "HH:MM:SS": 12-hour, no leading zero, "12" for hour 00.
std::string ClockText(const std::string& time);
// Draws the clock in the command column from the reading `time`
// ("HH:MM:SS"), or from the clock now, and remembers the minutes shown.
void ShowClock(DorvaneState& state, const std::string& time);
void ShowClock(DorvaneState& state);

// The selected day after an arrow key (scan code 75, 77, 72 or 80).
int MovedSelection(int selected, int days_in_month, int scan_code);

// Goto's reading of the two boxes: month and year, clamped.
void GotoMonthYear(const std::string& month_text, const std::string& year_text, int& month,
                   int& year);

}  // namespace zelvoria
