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
//   [gamepad]          (only the buttons that differ from the defaults)
//   a = enter          (button = key name as the runner's scripts write it,
//   start = p           or none)
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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
  // The [gamepad] lines: button (lower case) to key name (as written, or
  // "none"). A button not named keeps its default key; the window host has
  // the defaults.
  std::map<std::string, std::string> gamepad;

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

// A settings file is a few hundred bytes; one larger than this is not read
// (nor ever rewritten) but reported as a problem.
inline constexpr std::uintmax_t kMaxSettingsFileBytes = 64 * 1024;
// The longest line the reader takes, without its line end (the parser's
// line buffer holds 200 bytes with the line end and a closing zero). A
// longer line is a problem, never read as two.
inline constexpr std::size_t kMaxSettingsLineChars = 198;

// Reads the settings file; a missing file gives the defaults, a damaged one
// the defaults and its problems. Never throws for what the file holds.
SettingsRead readPortSettings(const std::filesystem::path& file);

// Parses settings text; `name` is the file name the problems give.
SettingsRead parsePortSettings(const std::string& text, const std::string& name);

// The file's text for `settings`, with a comment per value.
std::string formatPortSettings(const PortSettings& settings);

// Saves `to` in the file, which held `from`: a file that is there keeps its
// text, lines and comments, and only the values that differ are changed; a
// missing one is written whole (formatPortSettings). Through a symbolic
// link the file it points at is changed. Written beside, flushed and
// renamed into place, making the folder if needed. Throws
// std::runtime_error naming the reason (also for a file that is now too
// large or damaged, which is left as it is).
void writePortSettings(const std::filesystem::path& file, const PortSettings& from,
                       const PortSettings& to);

// "name = value", or "name =;" for the ';' key: after a blank the reader
// takes a ';' for the start of a comment.
std::string settingLine(std::string_view name, std::string_view value);

// "sharp" / "integer", and back (nothing for any other word).
const char* scalingName(Scaling scaling);
std::optional<Scaling> scalingFromName(const std::string& name);

// Whole numbers and truth values as the file and the command line write them.
std::optional<int> settingNumber(const std::string& text, int low, int high);
std::optional<bool> settingTruth(const std::string& text);

// The gamepad buttons [gamepad] may name, as SDL names them.
inline constexpr std::array<std::string_view, 21> kGamepadButtons = {
    "a",
    "b",
    "x",
    "y",
    "back",
    "guide",
    "start",
    "leftstick",
    "rightstick",
    "leftshoulder",
    "rightshoulder",
    "dpup",
    "dpdown",
    "dpleft",
    "dpright",
    "misc1",
    "paddle1",
    "paddle2",
    "paddle3",
    "paddle4",
    "touchpad",
};

// The limits of the numbers.
inline constexpr int kMinWindowSide = 320;
inline constexpr int kMaxWindowSide = 16384;
inline constexpr int kMaxWindowPlace = 65535;
inline constexpr int kMaxVolume = 100;

}  // namespace zelvoria
