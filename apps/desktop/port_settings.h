// The port's own settings (window, scaling, sound, processor rating), kept
// in an INI file in the user's config folder. The suite's .kvt settings are
// the programs' business and are not here.
//
//   [window]
//   width = 960        height = 720      (SDL window units)
//   x = 100            y = 80            (left out: centred)
//   fullscreen = no
//   scaling = sharp    (sharp: 4:3 at any size; integer: whole factors, bars)
//   [sound]
//   volume = 100       (0-100)
//   mute = no
//   [machine]
//   mhz = 33           (processor rating the programs measure, 17-40)
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zelvoria {

enum class Scaling { kSharp, kInteger };

struct PortSettings {
  int width = 960;
  int height = 720;
  std::optional<int> x;  // window position; nothing means centred
  std::optional<int> y;
  bool fullscreen = false;
  Scaling scaling = Scaling::kSharp;
  int volume = 100;
  bool mute = false;
  int mhz = 33;

  bool operator==(const PortSettings&) const = default;
};

struct SettingsRead {
  PortSettings settings;
  bool found = false;  // the file was there
  // What was wrong with the file, one line each ("FILE line N: ..."). When
  // there is anything, `settings` are the defaults and the file is left as
  // it is.
  std::vector<std::string> problems;
};

// Reads the settings file; a missing file gives the defaults, a damaged one
// the defaults and its problems. Never throws for what the file holds.
SettingsRead readPortSettings(const std::filesystem::path& file);

// Parses settings text; `name` is the file name the problems give.
SettingsRead parsePortSettings(const std::string& text, const std::string& name);

// The file's text for `settings`, with a comment per value.
std::string formatPortSettings(const PortSettings& settings);

// Writes the file beside its name and renames it into place, making the
// folder if needed. Throws std::runtime_error naming the reason.
void writePortSettings(const std::filesystem::path& file, const PortSettings& settings);

// "sharp" / "integer", and back (nothing for any other word).
const char* scalingName(Scaling scaling);
std::optional<Scaling> scalingFromName(const std::string& name);

// Whole numbers and truth values as the file and the command line write them.
std::optional<int> settingNumber(const std::string& text, int low, int high);
std::optional<bool> settingTruth(const std::string& text);

// The limits of the numbers.
inline constexpr int kMinWindowSide = 320;
inline constexpr int kMaxWindowSide = 16384;
inline constexpr int kMaxWindowPlace = 65535;
inline constexpr int kMaxVolume = 100;

}  // namespace zelvoria
