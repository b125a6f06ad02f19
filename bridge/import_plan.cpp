/*
 * Works out the lines, icons and alarms an import adds, and reports what is cut, left out or
 * already present. PlanImport passes the texts and then the alarms through a Planner, which fills
 * the plan by reference, and calls finish() at the end for the overflow counts. The Planner keeps
 * a working copy of each day it touches, begun from the drive's lines and extended with planned
 * ones, so later events are checked against earlier ones too.
 */
#include "bridge/import_plan.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "calendar/alarm_records.h"
#include "calendar/calendar_files.h"
#include "platform/cp437_text.h"

namespace zelvoria {
namespace {

// A day's lines as they stand while the plan grows.
struct DayLines {
  std::vector<std::string> lines;  // 1-15, trailing spaces removed
  std::size_t change = 0;          // index into the plan's days, + 1; 0 none yet
};

std::string Quoted(const std::string& cp437) {
  return "\"" + cp437ToUtf8(cp437) + "\"";
}

// Width is counted in bytes, which in code page 437 are characters. Trailing spaces go first and
// are not reported: at width 5, "Dentist  " is kept as "Denti", without "st".
std::string Cut(const std::string& text, int width, const std::string& where,
                std::vector<std::string>& cuts) {
  const std::string kept = TrimRight(text);
  if (kept.size() <= static_cast<std::size_t>(width)) return kept;
  cuts.push_back(where + " cut to " + std::to_string(width) +
                 " characters: " + Quoted(kept.substr(0, static_cast<std::size_t>(width))) +
                 " (without " + Quoted(kept.substr(static_cast<std::size_t>(width))) + ")");
  return kept.substr(0, static_cast<std::size_t>(width));
}

// True when the run stands in the day unbroken and in order: in A, B, C the run B, C is found, but
// A, C is not.
bool ShowsRun(const std::vector<std::string>& day, const std::vector<std::string>& run) {
  if (run.empty() || run.size() > day.size()) return false;
  for (std::size_t at = 0; at + run.size() <= day.size(); ++at) {
    if (std::equal(run.begin(), run.end(), day.begin() + static_cast<long>(at))) return true;
  }
  return false;
}

class Planner {
 public:
  Planner(const CalendarContents& drive, ImportPlan& plan) : drive_(drive), plan_(plan) {}

  void addText(const DayText& text) {
    DayLines& day = linesOf(text.day);
    const std::string where = DateText(text.day);
    std::vector<std::string> cut;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
      cut.push_back(
          Cut(text.lines[i], kReminderRecordLength, where + " \"" + text.event + "\"", plan_.cuts));
    }
    // Blank lines at the end of the day's text carry nothing.
    while (!cut.empty() && cut.back().empty()) cut.pop_back();
    // Handled before the checks on the lines, so a day gets its icon even when the event has no
    // text or its lines are there already.
    if (text.icon && !drive_.hasIcon(text.day) && !icon_planned_[text.day]) {
      icon_planned_[text.day] = true;
      changeOf(text.day, day).add_icon = true;
    }
    if (cut.empty()) return;
    if (ShowsRun(day.lines, cut)) {
      plan_.already_there.push_back(where + " \"" + text.event + "\": its lines are there");
      return;
    }
    const int next = NextFree(day.lines);
    const int room = kReminderLines - next + 1;
    const int taken = std::min<int>(room, static_cast<int>(cut.size()));
    if (taken < static_cast<int>(cut.size())) {
      // One message per day and event, however many occurrences overflow.
      const std::string key = where + " \"" + text.event + "\"";
      auto [at, made] = past_last_.try_emplace(key, 0);
      if (made) past_last_order_.push_back(key);
      at->second += static_cast<int>(cut.size()) - taken;
    }
    if (taken == 0) return;
    // Must come before the lines are copied in: for a new entry, changeOf takes first_line from
    // the day as it stands now.
    DayChange& change = changeOf(text.day, day);
    for (int i = 0; i < taken; ++i) {
      day.lines[static_cast<std::size_t>(next - 1 + i)] = cut[static_cast<std::size_t>(i)];
      change.lines.push_back(cut[static_cast<std::size_t>(i)]);
    }
  }

  void addAlarm(const TimedAlarm& alarm) {
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", alarm.hour, alarm.minute);
    const std::string date = DateText(alarm.day);
    const std::string message = Cut(alarm.message, kAlarmMessageWidth,
                                    "alarm " + date + " " + time + " message", plan_.cuts);
    for (const StoredAlarm& stored : drive_.alarms) {
      // The message is compared after cutting, so alarms that differ only past the width count as
      // the same.
      if (stored.time == time && stored.date == date && stored.message == message) {
        plan_.already_there.push_back("alarm " + date + " " + time + " " + Quoted(message) +
                                      ": already set");
        return;
      }
    }
    for (const AlarmChange& planned : plan_.alarms) {
      // A repeat within the import is dropped without a message.
      if (planned.time == time && planned.date == date && planned.message == message) return;
    }
    plan_.alarms.push_back({time, date, message});
  }

  void finish() {
    // The map sorts by key, so the separate list keeps the reports in the order the events were
    // met.
    for (const std::string& key : past_last_order_) {
      plan_.left_out.push_back(key + ": " + std::to_string(past_last_[key]) +
                               " line(s) past line " + std::to_string(kReminderLines));
    }
  }

 private:
  static int NextFree(const std::vector<std::string>& lines) {
    int next = 1;
    for (int n = 1; n <= kReminderLines; ++n) {
      if (!lines[static_cast<std::size_t>(n - 1)].empty()) next = n + 1;
    }
    return next;
  }

  DayLines& linesOf(const CalendarDay& day) {
    auto [at, made] = days_.try_emplace(day);
    if (made) {
      at->second.lines.assign(kReminderLines, "");
      if (const DayReminder* reminder = drive_.find(day)) {
        at->second.lines.assign(reminder->lines.begin(), reminder->lines.end());
      }
    }
    // References into a std::map stay valid as further days are added, so the caller may hold on
    // to this one.
    return at->second;
  }

  DayChange& changeOf(const CalendarDay& day, DayLines& lines) {
    if (lines.change == 0) {
      DayChange change;
      change.day = day;
      change.file_name = ReminderFileName(day.month, day.day, day.year);
      const DayReminder* reminder = drive_.find(day);
      change.new_file = reminder == nullptr;
      // An existing file keeps the name it has on the drive.
      if (reminder != nullptr) change.file_name = reminder->file_name;
      change.first_line = NextFree(lines.lines);
      plan_.days.push_back(std::move(change));
      lines.change = plan_.days.size();
    }
    // Found by index, since push_back may move the entries; a returned reference holds only until
    // another day's entry is added.
    return plan_.days[lines.change - 1];
  }

  const CalendarContents& drive_;
  ImportPlan& plan_;
  std::map<std::string, int> past_last_;
  std::vector<std::string> past_last_order_;
  std::map<CalendarDay, DayLines> days_;
  std::map<CalendarDay, bool> icon_planned_;
};

}  // namespace

ImportPlan PlanImport(const CalendarContents& drive, const IcsReading& reading) {
  ImportPlan plan;
  plan.left_out = reading.left_out;
  Planner planner(drive, plan);
  for (const DayText& text : reading.texts) planner.addText(text);
  for (const TimedAlarm& alarm : reading.alarms) planner.addAlarm(alarm);
  planner.finish();
  return plan;
}

}  // namespace zelvoria
