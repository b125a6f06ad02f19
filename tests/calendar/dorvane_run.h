// Runs the calendar headless for the tests: a temporary drive C:, a clock
// set to a chosen date and time, scripted input, the sound log, and the
// pages read back from display memory as colour numbers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calendar/calendar_startup.h"
#include "calendar/command_loop.h"
#include "calendar/dorvane_state.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "platform/machine.h"
#include "platform/machine_stop.h"
#include "platform/sound/sound.h"
#include "platform/video/display.h"
#include "platform/video/ega.h"
#include "tests/platform/dos_faulty_host.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria::testing {

struct DorvaneSetup {
  int month = 2, day = 14, year = 1994;
  double seconds = 13 * 3600 + 30 * 60;  // 13:30:00
  std::string start_dir = "C:\\";
  bool mouse = true;
  int mhz = 33;
  std::string script;  // headless script; empty: no input at all
  double limit_seconds = 30;
  std::function<void(TestDrive&)> prepare_drive;
  bool read_only_medium = false;  // the drive refuses every write and new entry
};

// A setup whose clock starts on month/day/year.
inline DorvaneSetup On(int month, int day, int year) {
  DorvaneSetup setup;
  setup.month = month;
  setup.day = day;
  setup.year = year;
  return setup;
}

// A setup whose drive is prepared by `prepare` first.
inline DorvaneSetup WithDrive(std::function<void(TestDrive&)> prepare) {
  DorvaneSetup setup;
  setup.prepare_drive = std::move(prepare);
  return setup;
}

// A setup that plays `script`.
inline DorvaneSetup Playing(std::string script) {
  DorvaneSetup setup;
  setup.script = std::move(script);
  return setup;
}

// The texts as records of `length` bytes, each padded with spaces.
inline std::string PaddedRecords(const std::vector<std::string>& texts, std::size_t length) {
  std::string out;
  for (const std::string& text : texts) {
    std::string record = text.substr(0, length);
    record.resize(length, ' ');
    out += record;
  }
  return out;
}

inline HeadlessSettings HostSettings(const DorvaneSetup& setup) {
  HeadlessSettings settings;
  settings.limit_seconds = setup.limit_seconds;
  // The run stops at the first poll after the script's last line; a second
  // of waiting lets the calendar take that line's input first.
  settings.script = parseScript(setup.script.empty() ? "" : setup.script + "\nwait 1");
  return settings;
}

class DorvaneRun {
 public:
  explicit DorvaneRun(DorvaneSetup setup = {})
      : setup_(std::move(setup)), host_(HostSettings(setup_)) {
    if (setup_.prepare_drive) setup_.prepare_drive(drive_);
    MachineConfig config;
    config.drive_c = drive_.root();
    config.start_dir = setup_.start_dir;
    config.start_month = setup_.month;
    config.start_day = setup_.day;
    config.start_year = setup_.year;
    config.start_seconds = setup_.seconds;
    config.mhz = setup_.mhz;
    config.mouse = setup_.mouse;
    if (setup_.read_only_medium) {
      faults_.open_for_writing_error = EROFS;
      faults_.change_error = EROFS;
      config.drive_c_files = [this] { return std::make_unique<FaultyFileSystem>(faults_); };
    }
    machine_ = std::make_unique<Machine>(host_, config);
    machine_->sound().setLog([this](const std::string& line) { sounds_.push_back(line); });
    state_ = std::make_unique<DorvaneState>(*machine_);
  }

  // Start-up alone: the first screen, and no loop.
  void Start() { StartDorvane(*state_); }

  // Start-up and the command loop until the script runs out or the program
  // ends; true when the calendar ended itself.
  bool Run() {
    try {
      StartDorvane(*state_);
      CommandLoop(*state_);
    } catch (const MachineStop& stop) {
      return stop.reason == StopReason::kProgramEnd;
    }
    return false;
  }

  // Runs `body` on the started calendar until the machine stops it.
  bool RunBody(const std::function<void()>& body) {
    try {
      body();
    } catch (const MachineStop& stop) {
      return stop.reason == StopReason::kProgramEnd;
    }
    return false;
  }

  Machine& machine() { return *machine_; }
  DorvaneState& state() { return *state_; }
  TestDrive& drive() { return drive_; }
  HeadlessHost& host() { return host_; }
  Display& display() { return machine_->display(); }
  const std::vector<std::string>& sounds() const { return sounds_; }
  // How often the error effect (effect 2, which starts with a 100 Hz
  // speaker tone) has sounded.
  int ErrorSounds() const {
    int count = 0;
    for (const std::string& line : sounds_) count += line.find(" tone 100 ") != std::string::npos;
    return count;
  }

  // The colour of (x, y) of page 0 or 1, read from the four planes.
  int Pixel(int x, int y, int page = 0) const {
    const Ega& ega = machine_->display().ega();
    const auto byte = static_cast<std::size_t>(page) * Display::kGraphicsPageBytes +
                      static_cast<std::size_t>(y * 80 + x / 8);
    int colour = 0;
    for (int p = 0; p < Ega::kPlaneCount; ++p) {
      if (ega.plane(p)[byte] & (0x80 >> (x & 7))) colour |= 1 << p;
    }
    return colour;
  }

 private:
  DorvaneSetup setup_;
  TestDrive drive_;
  HostFaults faults_;
  std::vector<std::string> sounds_;
  HeadlessHost host_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<DorvaneState> state_;
};

}  // namespace zelvoria::testing
