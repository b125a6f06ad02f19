// Runs the EDIT text editor headless on C:\FILE.TXT for the tests, with
// scripted keys and mouse, and reads back its screen and the drive.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/headless/headless_host.h"
#include "platform/machine.h"
#include "platform/machine_stop.h"
#include "platform/video/display.h"
#include "shell/text_editor.h"
#include "tests/platform/dos_test_drive.h"
#include "tests/shell/shell_harness.h"

namespace zelvoria::testing {

// The editor on C:\FILE.TXT holding `bytes`, with the keys of `script`.
struct EditorRun {
  EditorRun(const std::string& script, const std::string& bytes) : host(ScriptSettings(script)) {
    drive.put("FILE.TXT", bytes);
  }
  // The editor's status, or nothing when the script ran out first.
  std::optional<int> run(const std::string& arguments = "c:\\file.txt") {
    MachineConfig config;
    config.drive_c = drive.root();
    config.drive_c_files = files;
    machine = std::make_unique<Machine>(host, config);
    try {
      return RunEditor(*machine, arguments);
    } catch (const MachineStop&) {
      return std::nullopt;
    }
  }
  std::string file() const { return drive.bytes("FILE.TXT"); }
  std::string row(int r) const {
    std::string text;
    for (int c = 0; c < 80; ++c) {
      text +=
          static_cast<char>(machine->display().textRead(static_cast<uint16_t>((r * 80 + c) * 2)));
    }
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  uint8_t attribute(int r, int c) const {
    return machine->display().textRead(static_cast<uint16_t>((r * 80 + c) * 2 + 1));
  }

  TestDrive drive;
  HeadlessHost host;
  std::function<std::unique_ptr<HostFileSystem>()> files;  // the drive's host files, when set
  std::unique_ptr<Machine> machine;
};

}  // namespace zelvoria::testing
