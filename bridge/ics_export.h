// The calendar's reminders and alarms as one iCalendar (RFC 5545) text.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "bridge/calendar_contents.h"

namespace zelvoria {

struct IcsExport {
  std::string text;
  int days = 0;                       // all-day events written
  int alarms = 0;                     // alarm events written
  std::vector<std::string> left_out;  // alarm records that hold no time or date
};

// Every day with reminder text or an icon becomes an all-day event (UID from
// the day, the first line with text as its summary, the lines up to the
// last with text as its description, category "Reminder" where the day has
// an icon); every alarm record in use an event at its time (floating local
// time, as the machine's clock keeps) with a display alarm at its start.
// `stamp` is the DTSTAMP of every event.
IcsExport ExportCalendar(const CalendarContents& contents, std::time_t stamp);

// The category that stands for the calendar's reminder icon.
inline constexpr const char* kIconCategory = "Reminder";

}  // namespace zelvoria
