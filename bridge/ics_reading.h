// An iCalendar text read into what the desk calendar can hold: lines of
// text on days and alarms at a minute of a day, in local time.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/calendar_day.h"

namespace zelvoria {

// The whole file is refused: not iCalendar, or a date the calendar cannot
// hold. Nothing of it is to be imported.
class IcsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Recurring events are expanded over 1 January of `first_year` to
// 31 December of `last_year`, at most kMaxOccurrences times each.
struct RecurrenceSpan {
  int first_year = 0;
  int last_year = 0;
};
inline constexpr int kMaxOccurrences = 1000;
// An all-day event covers at most this many days.
inline constexpr int kMaxEventDays = 366;

struct DayText {
  CalendarDay day;
  std::vector<std::string> lines;  // code page 437, not yet cut to the line width
  bool icon = false;               // the event has the category "Reminder"
  std::string event;               // the event's summary in UTF-8, for messages
};

struct TimedAlarm {
  CalendarDay day;
  int hour = 0;
  int minute = 0;
  std::string message;  // code page 437, not yet cut
  std::string event;
};

struct IcsReading {
  std::vector<DayText> texts;  // in the order of the file
  std::vector<TimedAlarm> alarms;
  std::vector<std::string> notes;     // a rule that changed what was read
  std::vector<std::string> left_out;  // parts of the file that are not imported
};

// Dates and times with a zone are turned into the local time of the host
// (TZ), as the machine's clock runs on it; floating ones are taken as they
// are. Throws IcsError.
IcsReading ReadIcs(std::string_view text, const RecurrenceSpan& span);

}  // namespace zelvoria
