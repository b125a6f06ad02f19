// Runs the slot machine headless for the tests: a temporary drive C:, the
// suite's pictures as the build drew them, scripted input and the sound log
// (lines without their time stamps: "tone 777 0.05", "fm 176 0").
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "platform/machine.h"
#include "platform/machine_stop.h"
#include "platform/registers.h"
#include "platform/sound/sound.h"
#include "platform/video/display.h"
#include "platform/video/ega.h"
#include "platform/video/glyph_sets.h"
#include "slots/corrazo_game.h"
#include "slots/suite_pictures.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria::testing {

inline std::filesystem::path SuitePicturesDir() {
  return ZELVORIA_SLOTS_PICTURES;
}

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The suite's pictures as the build drew them.
inline SuitePictureReader BuiltPictures() {
  return [](std::string_view name) -> std::optional<std::vector<uint8_t>> {
    const std::filesystem::path path = SuitePicturesDir() / std::string(name);
    if (!std::filesystem::is_regular_file(path)) return std::nullopt;
    const std::string bytes = FileBytes(path);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  };
}

// Alarms.kvt with the FM card and the speaker device numbers.
inline std::string SoundDevices(int fm, int speaker) {
  auto field = [](int n) {
    std::string text = std::to_string(n);
    return std::string(4 - text.size(), ' ') + text;
  };
  return field(fm) + field(speaker);
}

struct SlotOptions {
  std::string script;  // no input at all when empty
  double start_seconds = 36000.0;
  int mhz = 33;
  bool mouse = true;
};

class SlotRun {
 public:
  explicit SlotRun(SlotOptions options = {})
      : options_(std::move(options)), host_(Settings(options_)) {}

  TestDrive& drive() { return drive_; }
  // The host files behind drive C: (a failing disk), set before game().
  void useDriveFiles(std::function<std::unique_ptr<HostFileSystem>()> files) {
    drive_c_files_ = std::move(files);
  }
  // Builds the machine and the game; the drive may be prepared before.
  CorrazoGame& game(SuitePictureReader pictures = BuiltPictures()) {
    if (!game_) {
      MachineConfig config;
      config.drive_c = drive_.root();
      config.start_seconds = options_.start_seconds;
      config.mhz = options_.mhz;
      config.mouse = options_.mouse;
      config.drive_c_files = drive_c_files_;
      machine_ = std::make_unique<Machine>(host_, config);
      machine_->sound().setLog([this](const std::string& line) {
        const std::size_t space = line.find(' ');
        sounds.push_back(space == std::string::npos ? line : line.substr(space + 1));
      });
      game_ = std::make_unique<CorrazoGame>(*machine_, std::move(pictures));
    }
    return *game_;
  }
  Machine& machine() { return *machine_; }
  Display& display() { return machine_->display(); }
  HeadlessHost& host() { return host_; }

  // Graphics mode and page 0, for tests that draw without the start-up.
  void graphics() {
    Registers regs;
    regs.ax = 0x0010;
    game().machine.interrupt(0x10, regs);
  }

  // Runs `body` until the machine stops it; the reason, or nothing when the
  // body returned.
  std::optional<StopReason> run(const std::function<void()>& body) {
    try {
      body();
    } catch (const MachineStop& stop) {
      // The headless host asks the machine to stop; it knows why.
      if (stop.reason == StopReason::kHostClosed && host_.stopReason()) return host_.stopReason();
      return stop.reason;
    }
    return std::nullopt;
  }

  // The colour of a pixel of page 0 or 1, read from the four planes.
  int pixel(int x, int y, int page = 0) {
    const Ega& ega = display().ega();
    const auto byte = static_cast<std::size_t>(page) * Display::kGraphicsPageBytes +
                      static_cast<std::size_t>(y * 80 + x / 8);
    int colour = 0;
    for (int p = 0; p < Ega::kPlaneCount; ++p) {
      if (ega.plane(p)[byte] & (0x80 >> (x & 7))) colour |= 1 << p;
    }
    return colour;
  }
  // The colours of a rectangle of a page, row by row.
  std::vector<uint8_t> area(int x1, int y1, int x2, int y2, int page = 0) {
    std::vector<uint8_t> out;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) out.push_back(static_cast<uint8_t>(pixel(x, y, page)));
    }
    return out;
  }
  std::vector<uint8_t> screen(int page = 0) { return area(0, 0, 639, 349, page); }

  // True when page 0 shows `text` at (x, y) in the 8 x 14 set, in
  // `colour` on `background`.
  bool showsText(std::string_view text, int x, int y, int colour, int background) {
    const std::span<const uint8_t> glyphs = glyphs8x14();
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      for (int row = 0; row < 14; ++row) {
        const uint8_t bits = glyphs[static_cast<std::size_t>(c * 14 + row)];
        for (int bit = 0; bit < 8; ++bit) {
          const int expected = (bits & (0x80 >> bit)) ? colour : background;
          if (pixel(x + 8 * static_cast<int>(i) + bit, y + row) != expected) return false;
        }
      }
    }
    return true;
  }

  // Speaker tones played as "freq ticks".
  std::vector<std::string> tones() const {
    std::vector<std::string> out;
    for (const std::string& line : sounds) {
      if (line.rfind("tone ", 0) == 0) out.push_back(line.substr(5));
    }
    return out;
  }

  std::vector<std::string> sounds;

 private:
  static HeadlessSettings Settings(const SlotOptions& options) {
    HeadlessSettings settings;
    if (!options.script.empty()) settings.script = parseScript(options.script);
    settings.limit_seconds = 3600;
    return settings;
  }

  SlotOptions options_;
  std::function<std::unique_ptr<HostFileSystem>()> drive_c_files_;
  TestDrive drive_;
  HeadlessHost host_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<CorrazoGame> game_;
};

}  // namespace zelvoria::testing
