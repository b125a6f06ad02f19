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

namespace zelvoria::testing {

// The headless host, keeping a copy of each presented picture.
class RecordingHost final : public Host {
 public:
  explicit RecordingHost(HeadlessSettings settings) : inner_(std::move(settings)) {}
  double now() const override { return inner_.now(); }
  void present(const Frame& frame) override {
    if (keep_frames) frames.push_back(frame.pixels);
    inner_.present(frame);
  }
  void pollInput(std::vector<InputEvent>& out) override { inner_.pollInput(out); }
  void idle(IdleReason reason, double wake_at) override { inner_.idle(reason, wake_at); }
  void sleep(double seconds) override { inner_.sleep(seconds); }
  void setAudioSource(AudioSource* source) override { inner_.setAudioSource(source); }
  bool stopRequested() const override { return inner_.stopRequested(); }
  const Frame& shownFrame() const { return inner_.shownFrame(); }

  bool keep_frames = false;
  std::vector<std::array<uint8_t, kScreenWidth * kScreenHeight>> frames;

 private:
  HeadlessHost inner_;
};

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
  std::vector<std::string> music() const {
    std::vector<std::string> out;
    for (const std::string& line : sounds) {
      const auto at = line.find(" play \"");
      if (at != std::string::npos) out.push_back(line.substr(at + 7, line.size() - at - 8));
    }
    return out;
  }
  // Tones as "freq ticks".
  std::vector<std::string> tones() const {
    std::vector<std::string> out;
    for (const std::string& line : sounds) {
      const auto at = line.find(" tone ");
      if (at != std::string::npos) out.push_back(line.substr(at + 6));
    }
    return out;
  }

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
