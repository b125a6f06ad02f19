/*
 * Writes an import plan to the drive in a fixed order: the folder if needed, then for each day its
 * reminder lines and its icon, and the alarms last. The steps report a DOS error code, with 0 for
 * success, and the first failure ends the run at once with its place named in `failure`.
 */
#include "bridge/import_apply.h"

#include <algorithm>

#include "bridge/calendar_contents.h"
#include "calendar/alarm_records.h"
#include "calendar/calendar_files.h"
#include "calendar/icon_keys.h"
#include "calendar/month_view.h"
#include "calendar/reminder_file.h"

namespace zelvoria {
namespace {

int WriteLines(DorvaneState& state, const DayChange& change, std::string& failure) {
  // A day planned for its icon alone has no lines; leaving here keeps its reminder file from being
  // opened.
  if (change.lines.empty()) return 0;
  ReminderFile file(state.machine.dos(), state.CalendarDir + change.file_name);
  if (!file.open()) {
    failure = "cannot open " + state.CalendarDir + change.file_name;
    return dos_error::kAccessDenied;
  }
  for (std::size_t i = 0; i < change.lines.size(); ++i) {
    // Lines go to consecutive numbers: three lines with first_line 4 fill 4, 5 and 6.
    const int line = change.first_line + static_cast<int>(i);
    if (int error = file.storeLine(line, change.lines[i]); error != 0) {
      failure = state.CalendarDir + change.file_name + " line " + std::to_string(line);
      return error;
    }
  }
  return 0;
}

}  // namespace

int ApplyImport(DorvaneState& state, const ImportPlan& plan, std::string& failure) {
  Dos& dos = state.machine.dos();
  // A plan of alarms alone skips the folder and goes straight to StoreAlarm.
  if (!plan.days.empty()) {
    // The calendar makes its folder at start-up as well.
    const std::string folder = state.CalendarDir.substr(0, state.CalendarDir.size() - 1);
    if (!FolderThere(dos, folder)) {
      if (int error = dos.makeDir(folder); error != 0) {
        failure = "cannot make " + folder;
        return error;
      }
    }
  }
  const bool icons = std::any_of(plan.days.begin(), plan.days.end(),
                                 [](const DayChange& c) { return c.add_icon; });
  // The calendar's start-up reading gives a new icon file its settings
  // record before any key is added, so that keys begin at record 2.
  if (icons) LoadIconFile(state);
  for (const DayChange& change : plan.days) {
    if (int error = WriteLines(state, change, failure); error != 0) return error;
    if (!change.add_icon) continue;
    const std::string key = DayKey(change.day.month, change.day.day, change.day.year);
    // Stored keys are trimmed first, so padding does not hide a match.
    const bool shown = std::any_of(state.IconKeys.begin(), state.IconKeys.end(),
                                   [&](const std::string& k) { return Trim(k) == key; });
    if (shown) continue;  // another day with the same key has set it already
    const IconChange icon = SwitchIconKey(state, key);
    if (icon.error != 0) {
      failure = "the icon of " + DateText(change.day);
      return icon.error;
    }
  }
  for (const AlarmChange& alarm : plan.alarms) {
    if (int error = StoreAlarm(state, alarm.time, alarm.date, alarm.message); error != 0) {
      failure = "the alarm " + alarm.date + " " + alarm.time;
      return error;
    }
  }
  return 0;
}

}  // namespace zelvoria
