/*
 * Decides when an alarm is due and keeps the alarm file's records. Dates are compared by number
 * and times as padded text, so a time has to be in two-digit form before the comparison means
 * anything. Storing looks for a freed record before it appends, then refreshes state.alarms;
 * freeing only writes, and its caller loads the list again.
 */
#include "calendar/alarm_records.h"

#include <cctype>

#include "calendar/calendar_files.h"
#include "calendar/record_file.h"

namespace zelvoria {
namespace {

// A date too short to reach `at` gives 0 for that part instead of making substr throw.
int Part(std::string_view date, std::size_t at, std::size_t width) {
  return at < date.size() ? FieldNumber(date.substr(at, width)) : 0;
}

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string AlarmFileName(const DorvaneState& state) {
  return state.HomeDir + std::string(kAlarmFile);
}

std::string AlarmRecord(std::string_view time, std::string_view date, std::string_view message) {
  return Padded(time, kAlarmTimeWidth) + Padded(date, kAlarmDateWidth) +
         Padded(message, kAlarmMessageWidth);
}

}  // namespace

bool DateBefore(std::string_view a, std::string_view b) {
  // "12-31-2023" against "01-01-2024" becomes {2023, 12, 31} and {2024, 1, 1}, so the year settles
  // it.
  const int a_parts[] = {Part(a, 6, 4), Part(a, 0, 2), Part(a, 3, 2)};
  const int b_parts[] = {Part(b, 6, 4), Part(b, 0, 2), Part(b, 3, 2)};
  for (int k = 0; k < 3; ++k) {
    if (a_parts[k] != b_parts[k]) return a_parts[k] < b_parts[k];
  }
  return false;
}

std::string TwoDigitTime(std::string_view time) {
  const std::size_t colon = time.find(':');
  if (colon == std::string_view::npos) return std::string(time);
  const std::string_view hour = time.substr(0, colon);
  const std::string_view minute = time.substr(colon + 1);
  // An empty minute gets through, as AllDigits is true for empty text: "7:" goes on to become
  // "07:00".
  if (hour.empty() || hour.size() > 2 || minute.size() > 2 || !AllDigits(hour) ||
      !AllDigits(minute)) {
    return std::string(time);
  }
  return AlarmTime(hour, minute);
}

std::string AlarmTime(std::string_view hour, std::string_view minute) {
  auto two = [](std::string_view part) {
    if (part.empty()) return std::string("00");
    if (part.size() == 1 && AllDigits(part)) return "0" + std::string(part);
    return std::string(part);
  };
  return two(hour) + ":" + two(minute);
}

bool AlarmDue(std::string_view time, std::string_view date, std::string_view today,
              std::string_view now_hhmm) {
  // A freed record's date, "99-99-9999", lies after today, so it fails both date tests and does
  // not ring.
  if (DateBefore(date, today)) return true;
  if (date != today) return false;
  return TwoDigitTime(time) <= now_hhmm.substr(0, 5);
}

int StoreAlarm(DorvaneState& state, std::string_view time, std::string_view date,
               std::string_view message) {
  int error = 0;
  {
    // The block ends this file object's life before LoadAlarmList opens the same file.
    CalendarRecordFile file(state.machine.dos(), AlarmFileName(state), kAlarmRecordLength);
    const long count = file.count();
    // One past the end is the fallback when no freed record turns up.
    long number = count + 1;
    for (long n = 1; n <= count; ++n) {
      if (file.read(n).substr(0, kAlarmTimeWidth) == kFreeAlarmTime) {
        number = n;
        break;
      }
    }
    error = file.write(number, AlarmRecord(time, date, message));
  }
  LoadAlarmList(state);
  return error;
}

int FreeAlarm(DorvaneState& state, long number) {
  CalendarRecordFile file(state.machine.dos(), AlarmFileName(state), kAlarmRecordLength);
  return file.write(number, AlarmRecord(kFreeAlarmTime, kFreeAlarmDate, ""));
}

}  // namespace zelvoria
