// The iCalendar reading and the import plan on any text: a file is either
// refused with a message or read into days of 1900-2099 and alarms at a
// minute of a day, and the plan keeps every line within the calendar's 15
// lines of 67 characters and every alarm message within 50.
#include <cstdint>
#include <string>

#include "bridge/ics_reading.h"
#include "bridge/import_plan.h"
#include "calendar/alarm_records.h"
#include "calendar/calendar_files.h"
#include "tests/fuzz/fuzz_support.h"

using namespace zelvoria;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(fuzz::asText(data, size));
  IcsReading reading;
  try {
    reading = ReadIcs(text, {1994, 1995});
  } catch (const IcsError& refused) {
    fuzz::check(refused.what()[0] != '\0', "a refusal says why");
    return 0;
  }
  for (const DayText& day : reading.texts) {
    fuzz::check(IsRealDay(day.day) && InCalendarYears(day.day), "a day of 1900-2099");
  }
  for (const TimedAlarm& alarm : reading.alarms) {
    fuzz::check(IsRealDay(alarm.day) && InCalendarYears(alarm.day), "an alarm day of 1900-2099");
    fuzz::check(alarm.hour >= 0 && alarm.hour <= 23 && alarm.minute >= 0 && alarm.minute <= 59,
                "an alarm minute of a day");
  }
  const ImportPlan plan = PlanImport(CalendarContents{}, reading);
  for (const DayChange& change : plan.days) {
    fuzz::check(change.first_line >= 1, "lines from line 1");
    fuzz::check(change.first_line + static_cast<int>(change.lines.size()) - 1 <= kReminderLines,
                "lines up to line 15");
    for (const std::string& line : change.lines) {
      fuzz::check(line.size() <= kReminderRecordLength, "a line of 67 characters");
    }
  }
  for (const AlarmChange& alarm : plan.alarms) {
    fuzz::check(alarm.time.size() == 5 && alarm.date.size() == 10, "HH:MM and MM-DD-YYYY");
    fuzz::check(alarm.message.size() <= kAlarmMessageWidth, "a message of 50 characters");
  }
  return 0;
}
