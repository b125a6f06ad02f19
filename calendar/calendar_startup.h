// The calendar from its start to the first screen: processor calibration,
// the folders, the settings and data files, the frame drawn on the hidden
// page and the month view shown with one page copy. Also the two rebuilds of
// the main screen that later commands use.
#pragma once

#include <string>

#include "calendar/dorvane_state.h"

namespace zelvoria {

// The pause count for a measured speed in MHz (0 or less: no pause).
int DelayCountForMhz(int mhz);

// HomeDir and CalendarDir for a drive letter and a current folder given
// without drive and leading backslash (empty at the root).
std::string HomeDirFor(char drive, const std::string& folder);
std::string CalendarDirFor(char drive, const std::string& folder);

// HomeDir and CalendarDir from the current drive and folder of DOS.
void SetCalendarFolders(DorvaneState& state);

// The whole start-up, up to the shown first screen.
void StartDorvane(DorvaneState& state);

// Clears the screen and draws the border, the main panel, the weekday
// headers and the title box, takes today's year and month, then rebuilds.
void RedrawAll(DorvaneState& state);
// The bottom-line text, SelectedDay = today, MonthTable, the month view and
// the command column.
void RebuildMonth(DorvaneState& state);

// Today's date and time as the machine's clock gives them.
int TodayYear(DorvaneState& state);
int TodayMonth(DorvaneState& state);
int TodayDay(DorvaneState& state);

// Closes the files, restores the screen and ends the program.
[[noreturn]] void EndDorvane(DorvaneState& state);

}  // namespace zelvoria
