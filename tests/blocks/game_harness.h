// Runs the game headless for the tests: a temporary drive C:, a scripted
// keyboard, the sound log, and every picture the machine presented (so a
// test can see the flashes between two polls).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "blocks/stackrum_game.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "platform/machine.h"
#include "platform/machine_stop.h"
#include "platform/sound/sound.h"
#include "platform/video/display.h"
#include "tests/platform/dos_test_drive.h"
#include "tests/platform/recording_host.h"
#include "tests/platform/sound_log_lines.h"

namespace zelvoria::testing {

struct GameRun {
  explicit GameRun(const std::string& script, double start_seconds = 36000.0,
                   std::function<void(TestDrive&)> prepare_drive = nullptr)
      : host(Settings(script)) {
    if (prepare_drive) prepare_drive(drive);
    MachineConfig config;
    config.drive_c = drive.root();
    config.start_seconds = start_seconds;
    machine = std::make_unique<Machine>(host, config);
    machine->sound().setLog([this](const std::string& line) { sounds.push_back(line); });
    game = std::make_unique<StackrumGame>(*machine);
  }

  // Runs `body` until the machine stops it (the script ran out, or the
  // program ended); true when the program ended itself.
  bool run(const std::function<void()>& body) {
    try {
      body();
    } catch (const MachineStop& stop) {
      return stop.reason == StopReason::kProgramEnd;
    }
    return false;
  }

  Display& display() { return machine->display(); }
  // Music strings played, in order.
  std::vector<std::string> music() const { return MusicIn(sounds); }
  // Tones as "freq ticks".
  std::vector<std::string> tones() const { return TonesIn(sounds); }

  TestDrive drive;
  RecordingHost host;
  std::vector<std::string> sounds;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<StackrumGame> game;

 private:
  static HeadlessSettings Settings(const std::string& script) {
    HeadlessSettings settings;
    settings.script = parseScript(script);
    settings.limit_seconds = 3600;
    return settings;
  }
};

}  // namespace zelvoria::testing
