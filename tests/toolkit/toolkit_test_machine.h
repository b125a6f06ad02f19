// A machine for the toolkit tests: drive C: on a temporary host folder, the
// headless host keeping its sound, and the sound log collected as lines
// without their time stamps ("fm 176 0", "tone 777 0.07").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/machine.h"
#include "platform/sound/sound.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria::testing {

struct MachineOptions {
  std::string start_dir = "C:\\";
  bool mouse = true;
};

inline HeadlessSettings keepingAudio() {
  HeadlessSettings settings;
  settings.keep_audio = true;
  return settings;
}

inline MachineConfig configFor(const TestDrive& drive, const MachineOptions& options) {
  MachineConfig config;
  config.drive_c = drive.root();
  config.start_dir = options.start_dir;
  config.mouse = options.mouse;
  return config;
}

class TestMachine {
 public:
  explicit TestMachine(MachineOptions options = {}) : TestMachine(nullptr, std::move(options)) {}
  // Builds the host folders `folders` first, so the start-up folder can be one of them.
  TestMachine(const std::vector<std::string>* folders, MachineOptions options)
      : host_(keepingAudio()), machine_(host_, configFor(prepared(folders), options)) {
    machine_.sound().setLog([this](const std::string& line) {
      const std::size_t space = line.find(' ');
      log_.push_back(space == std::string::npos ? line : line.substr(space + 1));
    });
  }

  Machine& machine() { return machine_; }
  HeadlessHost& host() { return host_; }
  const TestDrive& drive() const { return drive_; }
  const std::vector<std::string>& log() const { return log_; }
  void clearLog() { log_.clear(); }

 private:
  const TestDrive& prepared(const std::vector<std::string>* folders) {
    if (folders != nullptr) {
      for (const std::string& folder : *folders) drive_.folder(folder);
    }
    return drive_;
  }

  TestDrive drive_;
  std::vector<std::string> log_;  // before the machine, whose sound writes into it
  HeadlessHost host_;
  Machine machine_;
};

}  // namespace zelvoria::testing
