// A calendar state on a headless machine with a temporary drive C:, for the
// tests of the calendar's files: HomeDir is the root, CalendarDir its
// CALENDAR folder, and the quote and foot-note files are open. The drive may
// be a disk that is nearly full.
#pragma once

#include <memory>
#include <string>

#include "calendar/calendar_files.h"
#include "calendar/dorvane_state.h"
#include "platform/headless/headless_host.h"
#include "platform/machine.h"
#include "tests/platform/dos_faulty_host.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria::testing {

struct CalendarFilesRun {
  // With `disk_space` >= 0 the drive is a disk that takes only that many more
  // bytes.
  explicit CalendarFilesRun(long disk_space = -1) {
    drive.folder("CALENDAR");
    MachineConfig config;
    config.drive_c = drive.root();
    if (disk_space >= 0) {
      faults.space_left_bytes = disk_space;
      config.drive_c_files = [this] { return std::make_unique<FaultyFileSystem>(faults); };
    }
    machine = std::make_unique<Machine>(host, config);
    state = std::make_unique<DorvaneState>(*machine);
    state->HomeDir = "C:\\";
    state->CalendarDir = "C:\\CALENDAR\\";
    state->calendar_dir_ready = true;
  }
  ~CalendarFilesRun() {
    if (state) CloseBottomLineFiles(*state);
  }
  void OpenBottomLine() { OpenBottomLineFiles(*state); }

  TestDrive drive;
  HostFaults faults;
  HeadlessHost host;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<DorvaneState> state;
};

// `count` records of `length` bytes, each the text padded with spaces.
inline std::string Records(std::initializer_list<std::string> texts, std::size_t length) {
  std::string out;
  for (const std::string& text : texts) {
    std::string record = text.substr(0, length);
    record.resize(length, ' ');
    out += record;
  }
  return out;
}

}  // namespace zelvoria::testing
