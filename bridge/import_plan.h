// What an import is to change on drive C:, worked out before anything is
// written: reminder lines appended after the lines a day has, icons for
// the days whose events carry the icon category, alarm records.
#pragma once

#include <string>
#include <vector>

#include "bridge/calendar_contents.h"
#include "bridge/ics_reading.h"

namespace zelvoria {

struct DayChange {
  CalendarDay day;
  std::string file_name;           // RMR?????.???
  bool new_file = false;           // the day has no reminder file yet
  int first_line = 1;              // where the new lines begin
  std::vector<std::string> lines;  // each at most the line width
  bool add_icon = false;
};

struct AlarmChange {
  std::string time;     // HH:MM
  std::string date;     // MM-DD-YYYY
  std::string message;  // at most the message width
};

struct ImportPlan {
  std::vector<DayChange> days;  // days with new lines or a new icon, first seen first
  std::vector<AlarmChange> alarms;
  std::vector<std::string> cuts;           // texts cut to their width
  std::vector<std::string> left_out;       // lines past line 15, and what the reading left out
  std::vector<std::string> already_there;  // events whose lines or alarm the drive has
  bool empty() const { return days.empty() && alarms.empty(); }
};

// Nothing that the drive holds is replaced: lines go after the last line
// with text of their day, up to line 15; an event whose lines a day shows
// already, one after the other, and an alarm the file has already (same
// time, date and message) are not added again.
ImportPlan PlanImport(const CalendarContents& drive, const IcsReading& reading);

}  // namespace zelvoria
