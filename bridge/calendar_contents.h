// What the desk calendar keeps on drive C:, read the way the calendar reads
// it and without writing anything: a file that is not there is not made.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bridge/calendar_day.h"
#include "calendar/dorvane_state.h"
#include "calendar/reminder_file.h"

namespace zelvoria {

struct DayReminder {
  CalendarDay day;
  std::string file_name;                          // as the directory search found it
  std::array<std::string, kReminderLines> lines;  // lines 1-15, trailing spaces removed
  // The line after the last one with text (1 for a file of blank lines).
  int nextFreeLine() const;
};

struct StoredAlarm {
  long record = 0;                  // from 1
  std::string time, date, message;  // trailing spaces removed
  bool free() const;
};

struct CalendarContents {
  bool calendar_folder = false;        // CALENDAR is there
  std::vector<DayReminder> days;       // by date; only files named for a real day
  std::vector<std::string> icon_keys;  // every non-blank key, spaces removed, in record order
  std::vector<StoredAlarm> alarms;     // every record, free ones too
  // Reminder files whose names give no day, left alone.
  std::vector<std::string> unnamed_files;

  const DayReminder* find(const CalendarDay& day) const;
  bool hasIcon(const CalendarDay& day) const;
};

// True when `name` is a file on the drive (found by a directory search).
bool FileThere(Dos& dos, const std::string& name);
// True when `name` is a folder on the drive.
bool FolderThere(Dos& dos, const std::string& name);

CalendarContents ReadCalendarContents(DorvaneState& state);

}  // namespace zelvoria
