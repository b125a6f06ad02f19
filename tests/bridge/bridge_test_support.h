// Drives for the tests of zelvoria-calendar: a temporary drive C: that the
// desk calendar's own writers fill (the reminder file, the Remind switch,
// the alarm store), the command run in-process, and snapshots of a drive.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/calendar_command.h"
#include "bridge/calendar_contents.h"
#include "calendar/alarm_records.h"
#include "calendar/calendar_files.h"
#include "calendar/calendar_startup.h"
#include "calendar/icon_keys.h"
#include "calendar/month_view.h"
#include "calendar/reminder_file.h"
#include "platform/headless/headless_host.h"
#include "platform/machine.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria::testing {

// The calendar's files written the way the calendar writes them: its
// start-up makes CALENDAR and the icon file's settings record, then each
// call is what one edit on the reminder screen stores.
class CalendarWriter {
 public:
  explicit CalendarWriter(const std::filesystem::path& drive_c) {
    MachineConfig config;
    config.drive_c = drive_c;
    machine_ = std::make_unique<Machine>(host_, config);
    state_ = std::make_unique<DorvaneState>(*machine_);
    SetCalendarFolders(*state_);
    machine_->dos().makeDir("C:\\CALENDAR");
    LoadIconFile(*state_);
  }
  void lines(int month, int day, int year, const std::vector<std::string>& lines) {
    ReminderFile file(machine_->dos(), state_->CalendarDir + ReminderFileName(month, day, year));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(file.storeLine(static_cast<int>(i) + 1, lines[i]), 0);
    }
  }
  void remind(int month, int day, int year) {
    EXPECT_EQ(SwitchIconKey(*state_, DayKey(month, day, year)).error, 0);
  }
  void alarm(const std::string& time, const std::string& date, const std::string& message) {
    EXPECT_EQ(StoreAlarm(*state_, time, date, message), 0);
  }
  void freeAlarm(long record) { EXPECT_EQ(FreeAlarm(*state_, record), 0); }

 private:
  HeadlessHost host_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<DorvaneState> state_;
};

struct CommandResult {
  int status = -1;
  std::string out;
  std::string err;
};

// zelvoria-calendar with `args` on `drive` (--c is added), today 06-15-2026.
inline CommandResult RunCalendar(const TestDrive& drive, std::vector<std::string> args) {
  args.push_back("--c");
  args.push_back(drive.root().string());
  CalendarCommandSetting setting;
  setting.current_dir = drive.outside();
  setting.today = {2026, 6, 15};
  setting.now = 1'700'000'000;
  std::ostringstream out, err;
  CommandResult result;
  result.status = RunCalendarCommand(args, setting, out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

// Every file of the drive with its bytes, by host path.
inline std::map<std::string, std::string> Snapshot(const TestDrive& drive) {
  std::map<std::string, std::string> files;
  for (auto& entry : std::filesystem::recursive_directory_iterator(drive.root())) {
    const std::string name = std::filesystem::relative(entry.path(), drive.root()).string();
    files[name] = entry.is_directory() ? std::string("<folder>") : drive.bytes(name);
  }
  return files;
}

// An iCalendar file beside the drive; CR LF line ends as the format has them.
inline std::string PutIcs(const TestDrive& drive, const std::string& name,
                          const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  std::ofstream((drive.outside() / name), std::ios::binary) << text;
  return name;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Record `number` (from 1) of a host file of `length`-byte records,
// trailing spaces removed.
inline std::string RecordOf(const std::string& bytes, int number, int length) {
  const std::size_t at = static_cast<std::size_t>((number - 1) * length);
  if (at >= bytes.size()) return "";
  return TrimRight(bytes.substr(at, static_cast<std::size_t>(length)));
}

// The process's time zone set for one test and put back after it.
class LocalZone {
 public:
  explicit LocalZone(const char* zone) {
    if (const char* old = getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~LocalZone() {
    if (old_.empty()) {
      unsetenv("TZ");
    } else {
      setenv("TZ", old_.c_str(), 1);
    }
    tzset();
  }

 private:
  std::string old_;
};

}  // namespace zelvoria::testing
