// zelvoria-calendar: the desk calendar's reminders and alarms on drive C:
// exported to an iCalendar file, or an iCalendar file imported into them.
//
//   zelvoria-calendar export [--c DIR] [--cwd DOSPATH] FILE.ics
//   zelvoria-calendar import [--c DIR] [--cwd DOSPATH] [--dry-run]
//                            [--date MM-DD-YYYY] FILE.ics
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "bridge/calendar_day.h"

namespace zelvoria {

// Exit statuses.
inline constexpr int kCalendarDone = 0;
inline constexpr int kCalendarFailed = 1;      // nothing was changed, or a write was refused
inline constexpr int kCalendarBadCommand = 2;  // a bad command line
inline constexpr int kCalendarPartly = 3;      // done, and some of it was cut or left out (listed)

struct CalendarCommandSetting {
  std::filesystem::path drive_c;      // without --c; empty: there is none
  std::filesystem::path current_dir;  // relative names are taken from here
  CalendarDay today;                  // the date the recurrence span is counted from
  std::time_t now = 0;                // the export's DTSTAMP
};

int RunCalendarCommand(const std::vector<std::string>& args, const CalendarCommandSetting& setting,
                       std::ostream& out, std::ostream& err);

std::string CalendarCommandUsage();

}  // namespace zelvoria
