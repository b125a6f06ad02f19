// Runs the shell headless for the tests: a temporary drive C:, a scripted
// keyboard and mouse, and stand-in programs that record that they ran and
// do on the machine what the test needs (rename files, ask for a restart,
// leave a batch file).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "platform/machine.h"
#include "platform/machine_stop.h"
#include "platform/video/display.h"
#include "shell/shell.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria::testing {

inline HeadlessSettings ScriptSettings(const std::string& script, double limit_seconds = 600) {
  HeadlessSettings settings;
  settings.script = parseScript(script);
  settings.limit_seconds = limit_seconds;
  return settings;
}

struct ShellRun {
  explicit ShellRun(const std::string& script, std::string start_dir = "C:\\",
                    double limit_seconds = 600)
      : host(ScriptSettings(script, limit_seconds)) {
    config.drive_c = drive.root();
    config.start_dir = std::move(start_dir);
    programs.menu = {{"dorvane", "Dorvane", "calendar"},
                     {"stackrum", "Stackrum", "blocks"},
                     {"corrazo", "Corrazo", "slots"},
                     {"kivetra", "Kivetra", "switcher", true}};
    programs.run = [this](const std::string& name) {
      started.push_back(name);
      auto fake = fakes.find(name);
      if (fake == fakes.end()) return -1;
      fake->second(*machine);
      return 0;
    };
  }

  // The machine is made here, so that the drive can be filled first.
  // Gives why the run stopped.
  StopReason run() {
    machine = std::make_unique<Machine>(host, config);
    try {
      RunShell(*machine, programs);
    } catch (const MachineStop& stop) {
      // A stop the host asked for is told by the host, as the runner does.
      if (stop.reason == StopReason::kHostClosed && host.stopReason()) return *host.stopReason();
      return stop.reason;
    }
  }

  // Row r (from 0) of the text screen without trailing blanks.
  std::string row(int r) const {
    std::string text;
    for (int c = 0; c < Display::kTextColumns; ++c) {
      text +=
          static_cast<char>(machine->display().textRead(static_cast<uint16_t>((r * 80 + c) * 2)));
    }
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (int r = 0; r < Display::kTextRows; ++r) out.push_back(row(r));
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
  }

  TestDrive drive;
  HeadlessHost host;
  MachineConfig config;
  ShellPrograms programs;
  std::map<std::string, std::function<void(Machine&)>> fakes;
  std::vector<std::string> started;
  std::unique_ptr<Machine> machine;
};

}  // namespace zelvoria::testing
