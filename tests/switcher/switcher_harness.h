// Runs the switcher headless for the tests: a temporary drive C: behind a
// host layer that can fail on purpose, scripted keys and mouse, the sound
// log, and the pixels and files afterwards.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/command/text_console.h"
#include "platform/dos/dos_error.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "platform/machine.h"
#include "platform/machine_stop.h"
#include "platform/registers.h"
#include "platform/sound/sound.h"
#include "platform/video/display.h"
#include "switcher/kivetra.h"
#include "switcher/kivetra_run.h"
#include "tests/platform/dos_faulty_host.h"
#include "tests/platform/dos_test_drive.h"
#include "tests/platform/recording_host.h"
#include "tests/platform/sound_log_lines.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/planar_drawing.h"
#include "toolkit/sound_effects.h"

namespace zelvoria::testing {

// A host layer that lets the renames numbered in `fail_at` (from 1) fail with `error`
// and passes everything else to `inner`.
class RenameFailingFileSystem final : public HostFileSystem {
 public:
  RenameFailingFileSystem(std::unique_ptr<HostFileSystem> inner, std::set<int> fail_at, int error)
      : inner_(std::move(inner)), fail_at_(std::move(fail_at)), error_(error) {}
  int list(const std::filesystem::path& f, std::vector<HostEntry>& e) override {
    return inner_->list(f, e);
  }
  int status(const std::filesystem::path& p, bool follow, HostEntry& e) override {
    return inner_->status(p, follow, e);
  }
  int canonical(const std::filesystem::path& p, std::filesystem::path& out) override {
    return inner_->canonical(p, out);
  }
  int open(const std::filesystem::path& p, HostOpenMode m, std::unique_ptr<HostFile>& f) override {
    return inner_->open(p, m, f);
  }
  int removeFile(const std::filesystem::path& p) override { return inner_->removeFile(p); }
  int makeFolder(const std::filesystem::path& p) override { return inner_->makeFolder(p); }
  int removeFolder(const std::filesystem::path& p) override { return inner_->removeFolder(p); }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (fail_at_.contains(++renames_)) return error_;
    return inner_->rename(from, to);
  }
  int replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return inner_->replaceFile(from, to);
  }
  int syncFolder(const std::filesystem::path& f) override { return inner_->syncFolder(f); }

 private:
  std::unique_ptr<HostFileSystem> inner_;
  std::set<int> fail_at_;
  int error_;
  int renames_ = 0;
};

struct SwitcherSetup {
  std::string start_dir = "C:\\";
  int mhz = 33;
  bool mouse = true;
  std::map<std::string, uint8_t> attributes;  // host name -> hidden (2) / system (4)
  std::set<int> failing_renames;
  int rename_error = EROFS;
};

class SwitcherRun {
 public:
  TestDrive drive;

 private:
  // Before the machine, which uses both until it is gone.
  HostFaults faults_;
  RecordingHost host_;

 public:
  explicit SwitcherRun(const std::string& script, SwitcherSetup setup = {},
                       const std::function<void(TestDrive&)>& prepare = nullptr)
      : faults_{.dos_attributes = setup.attributes}, host_(Settings(script)) {
    host_.keep_frames = true;
    if (prepare) prepare(drive);
    MachineConfig config;
    config.drive_c = drive.root();
    config.start_dir = setup.start_dir;
    config.mhz = setup.mhz;
    config.mouse = setup.mouse;
    config.drive_c_files = [this, setup]() -> std::unique_ptr<HostFileSystem> {
      auto faulty = std::make_unique<FaultyFileSystem>(faults_);
      if (setup.failing_renames.empty()) return faulty;
      return std::make_unique<RenameFailingFileSystem>(std::move(faulty), setup.failing_renames,
                                                       setup.rename_error);
    };
    machine = std::make_unique<Machine>(host_, config);
    machine->sound().setLog([this](const std::string& line) { sounds.push_back(line); });
    run = std::make_unique<KivetraRun>(*machine);
  }

  // Runs `body` until the machine stops it; the reason it stopped (the
  // script running out, not a closed window, when the host asked).
  StopReason go(const std::function<void()>& body) {
    try {
      body();
    } catch (const MachineStop& stop) {
      if (stop.reason == StopReason::kHostClosed && host_.stopReason()) return *host_.stopReason();
      return stop.reason;
    }
    ADD_FAILURE() << "the run returned without a stop";
    return StopReason::kScriptDone;
  }
  // The whole program.
  StopReason program() {
    return go([this] { RunSwitcher(*run); });
  }
  // Start-up and the first question only, then `body`.
  StopReason from_main_screen(const std::function<void()>& body) {
    return go([&] {
      StartKivetra(*run);
      ShowSwitcherBackground(*run);
      BuildSwitcherScreen(*run);
      body();
    });
  }

  Display& display() { return machine->display(); }
  HostFaults& faults() { return faults_; }
  RecordingHost& host() { return host_; }

  // Tones played as "freq ticks", in order.
  std::vector<std::string> tones() const { return TonesIn(sounds); }

  std::vector<std::string> sounds;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<KivetraRun> run;

 private:
  static HeadlessSettings Settings(const std::string& script) {
    HeadlessSettings settings;
    settings.script = parseScript(script);
    settings.limit_seconds = 3600;
    return settings;
  }
};

// The tones of one switcher sound effect, from a machine of its own.
inline std::vector<std::string> EffectTones(int effect) {
  HeadlessSettings settings;
  HeadlessHost host(std::move(settings));
  TestDrive drive;
  MachineConfig config;
  config.drive_c = drive.root();
  Machine machine(host, config);
  std::vector<std::string> log;
  machine.sound().setLog([&](const std::string& line) { log.push_back(line); });
  SpeakerEffect(machine, effect);
  return TonesIn(log);
}

// True when every pixel of the rectangle has `colour`.
inline bool AllOf(const Display& d, int x1, int y1, int x2, int y2, int colour) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (d.point(x, y) != colour) return false;
  return true;
}
// How many pixels of the rectangle have `colour`.
inline int CountOf(const Display& d, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += d.point(x, y) == colour ? 1 : 0;
  return n;
}

// The pixels of `text` drawn by the toolkit at (x, y) in the 8 x 8 set,
// row by row, from a machine of its own.
inline std::vector<int> TextPicture(std::string_view text, int x, int y, int fg, int bg) {
  HeadlessHost host(HeadlessSettings{});
  TestDrive drive;
  MachineConfig config;
  config.drive_c = drive.root();
  Machine machine(host, config);
  Registers regs;
  regs.ax = 0x0010;
  machine.interrupt(0x10, regs);
  Font8(machine);
  PlanarDrawing draw(machine);
  draw.TextAt(text, x, y, fg, bg);
  std::vector<int> out;
  for (int row = y; row < y + 8; ++row)
    for (int col = x; col < x + 8 * static_cast<int>(text.size()); ++col)
      out.push_back(machine.display().point(col, row));
  return out;
}

// True when the page shows `text` at (x, y) in these colours.
inline bool ShowsText(const Display& d, std::string_view text, int x, int y, int fg, int bg) {
  const std::vector<int> want = TextPicture(text, x, y, fg, bg);
  std::size_t i = 0;
  for (int row = y; row < y + 8; ++row)
    for (int col = x; col < x + 8 * static_cast<int>(text.size()); ++col)
      if (d.point(col, row) != want[i++]) return false;
  return true;
}

// True when some presented picture showed `text` at (x, y) in these colours.
inline bool PictureShowedText(const RecordingHost& host, std::string_view text, int x, int y,
                              int fg, int bg) {
  const std::vector<int> want = TextPicture(text, x, y, fg, bg);
  const int width = 8 * static_cast<int>(text.size());
  for (const auto& frame : host.frames) {
    std::size_t i = 0;
    bool same = true;
    for (int row = y; row < y + 8 && same; ++row)
      for (int col = x; col < x + width && same; ++col)
        same = frame[static_cast<std::size_t>(row * kScreenWidth + col)] == want[i++];
    if (same) return true;
  }
  return false;
}

// True when some presented picture showed the message box with `text`.
inline bool MessageWasShown(const RecordingHost& host, std::string_view text) {
  return PictureShowedText(host, text, 308 - 4 * static_cast<int>(text.size()), 173, 14, 8);
}

// True when some presented picture showed `text` written by the command
// interpreter on the top row of the graphics screen.
inline bool ConsoleLineWasShown(const RecordingHost& host, std::string_view text) {
  HeadlessHost scratch_host(HeadlessSettings{});
  TestDrive drive;
  MachineConfig config;
  config.drive_c = drive.root();
  Machine scratch(scratch_host, config);
  Registers regs;
  regs.ax = 0x0010;
  scratch.interrupt(0x10, regs);
  scratch.console().write(text);
  const int width = 8 * static_cast<int>(text.size());
  for (const auto& frame : host.frames) {
    bool same = true;
    for (int y = 0; y < 14 && same; ++y)
      for (int x = 0; x < width && same; ++x)
        same =
            frame[static_cast<std::size_t>(y * kScreenWidth + x)] == scratch.display().point(x, y);
    if (same) return true;
  }
  return false;
}

}  // namespace zelvoria::testing
