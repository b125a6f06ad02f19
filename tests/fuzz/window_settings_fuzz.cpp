// The window settings file's reader and its write-back on any text: a file
// is read whole or refused with problems (then the defaults stand), and
// changing values in a sound file gives text that reads back as the new
// values with the user's lines kept.
#include <cstdint>
#include <string>

#include "apps/desktop/port_settings.h"
#include "apps/desktop/settings_text.h"
#include "tests/fuzz/fuzz_support.h"

using namespace zelvoria;

namespace {

// Other values for every setting, chosen by one byte.
PortSettings changed(const PortSettings& from, uint8_t pick) {
  PortSettings to = from;
  if (pick & 1) to.width = from.width == 1024 ? 800 : 1024;
  if (pick & 2) to.height = from.height == 768 ? 600 : 768;
  if (pick & 4) to.x = from.x ? std::nullopt : std::optional<int>(-12);
  if (pick & 8) to.y = from.y ? std::nullopt : std::optional<int>(34);
  if (pick & 16) to.fullscreen = !from.fullscreen;
  if (pick & 32) to.scaling = from.scaling == Scaling::kSharp ? Scaling::kInteger : Scaling::kSharp;
  if (pick & 64) to.mute = !from.mute;
  if (pick & 128) {
    to.volume = from.volume == 0 ? 55 : 0;
    to.mhz = from.mhz == 33 ? 20 : 33;
  }
  return to;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text(fuzz::asText(data + 1, size - 1));
  const SettingsRead read = parsePortSettings(text, "f.ini");
  if (!read.problems.empty()) {
    fuzz::check(read.settings == PortSettings{}, "a damaged file gives the defaults");
    return 0;
  }
  // What the writer makes from scratch reads back the same.
  const SettingsRead fresh = parsePortSettings(formatPortSettings(read.settings), "f.ini");
  fuzz::check(fresh.problems.empty() && fresh.settings == read.settings, "fresh file reads back");
  // Changing values in the user's text gives exactly the new values.
  const PortSettings to = changed(read.settings, data[0]);
  const std::string updated = updateSettingsText(text, read.settings, to);
  const SettingsRead again = parsePortSettings(updated, "f.ini");
  fuzz::check(again.problems.empty(), "an updated file stays sound");
  fuzz::check(again.settings == to, "an updated file reads as the new values");
  if (to == read.settings) fuzz::check(updated == text, "nothing changed, nothing written");
  return 0;
}
