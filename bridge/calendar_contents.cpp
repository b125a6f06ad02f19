/*
 * Gathers the reminders, icon keys and alarms stored on the drive into one CalendarContents, going
 * through the machine's Dos file calls. ReadCalendarContents drives the helpers, each of which
 * fills its own part of the result. Reminder files and icon keys lie under CalendarDir and are
 * read only when that folder exists; alarms lie under HomeDir and are read either way.
 */
#include "bridge/calendar_contents.h"

#include <algorithm>

#include "calendar/alarm_records.h"
#include "calendar/calendar_files.h"
#include "calendar/calendar_startup.h"
#include "calendar/month_view.h"
#include "calendar/record_file.h"

namespace zelvoria {
namespace {

// Runs the search to its end before returning, so the caller opens files only after the directory
// walk is over. No match gives an empty list.
std::vector<std::string> FoundNames(Dos& dos, const std::string& pattern) {
  std::vector<std::string> names;
  SearchBlock block;
  for (int code = dos.findFirst(pattern, 0, block); code == 0; code = dos.findNext(block)) {
    names.push_back(block.name());
  }
  return names;
}

void ReadDays(DorvaneState& state, CalendarContents& contents) {
  Dos& dos = state.machine.dos();
  for (const std::string& name :
       FoundNames(dos, state.CalendarDir + std::string(kReminderPattern))) {
    CalendarDay day;
    // A name can parse and still give an impossible date such as 30 February, so both checks must
    // pass before the file is opened.
    if (!ReminderFileDay(name, day.month, day.day, day.year) || !IsRealDay(day)) {
      contents.unnamed_files.push_back(name);
      continue;
    }
    DayReminder reminder{day, name, {}};
    const CalendarRecordFile file(dos, state.CalendarDir + name, kReminderRecordLength);
    // Records count from 1, the array from 0.
    for (int n = 1; n <= kReminderLines; ++n) reminder.lines[n - 1] = TrimRight(file.read(n));
    contents.days.push_back(std::move(reminder));
  }
  // The search promises no date order. CalendarDay compares year, then month, then day, so this
  // sort is chronological.
  std::sort(contents.days.begin(), contents.days.end(),
            [](const DayReminder& a, const DayReminder& b) { return a.day < b.day; });
}

void ReadIconKeys(DorvaneState& state, CalendarContents& contents) {
  const std::string name = state.CalendarDir + std::string(kIconFile);
  if (!FileThere(state.machine.dos(), name)) return;
  const CalendarRecordFile file(state.machine.dos(), name, kIconRecordLength);
  const long count = file.count();
  for (long n = 1; n <= count; ++n) {
    const std::string key = Trim(file.read(n).substr(0, kIconKeyWidth));
    // Blank records are dropped, so a position in icon_keys is not a record number.
    if (!key.empty()) contents.icon_keys.push_back(key);
  }
}

void ReadAlarms(DorvaneState& state, CalendarContents& contents) {
  const std::string name = state.HomeDir + std::string(kAlarmFile);
  if (!FileThere(state.machine.dos(), name)) return;
  const CalendarRecordFile file(state.machine.dos(), name, kAlarmRecordLength);
  const long count = file.count();
  for (long n = 1; n <= count; ++n) {
    const std::string record = file.read(n);
    // Time and date have fixed widths and the message is the rest of the record. The record number
    // is kept with them because it is how an alarm is named later.
    contents.alarms.push_back({n, TrimRight(record.substr(0, kAlarmTimeWidth)),
                               TrimRight(record.substr(kAlarmTimeWidth, kAlarmDateWidth)),
                               TrimRight(record.substr(kAlarmTimeWidth + kAlarmDateWidth))});
  }
}

}  // namespace

int DayReminder::nextFreeLine() const {
  int next = 1;
  for (int n = 1; n <= kReminderLines; ++n) {
    if (!lines[n - 1].empty()) next = n + 1;
  }
  return next;
}

bool StoredAlarm::free() const {
  return time == kFreeAlarmTime;
}

// The pointer refers into `days` and is good only until that vector changes.
const DayReminder* CalendarContents::find(const CalendarDay& day) const {
  for (const DayReminder& reminder : days) {
    if (reminder.day == day) return &reminder;
  }
  return nullptr;
}

bool CalendarContents::hasIcon(const CalendarDay& day) const {
  const std::string key = DayKey(day.month, day.day, day.year);
  return std::find(icon_keys.begin(), icon_keys.end(), key) != icon_keys.end();
}

bool FileThere(Dos& dos, const std::string& name) {
  SearchBlock block;
  return dos.findFirst(name, 0, block) == 0;
}

bool FolderThere(Dos& dos, const std::string& name) {
  SearchBlock block;
  // A DOS search with the directory attribute returns ordinary files as well, hence the second
  // test on what was found.
  return dos.findFirst(name, DosFileServices::kAttrDirectory, block) == 0 &&
         (block.attribute() & DosFileServices::kAttrDirectory) != 0;
}

CalendarContents ReadCalendarContents(DorvaneState& state) {
  CalendarContents contents;
  // CalendarDir ends in a separator, as file names are appended to it directly; the search needs
  // the folder's name without it.
  const std::string folder = state.CalendarDir.substr(0, state.CalendarDir.size() - 1);
  contents.calendar_folder = FolderThere(state.machine.dos(), folder);
  if (contents.calendar_folder) {
    ReadDays(state, contents);
    ReadIconKeys(state, contents);
  }
  ReadAlarms(state, contents);
  return contents;
}

}  // namespace zelvoria
