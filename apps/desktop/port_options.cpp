/*
 * Splits a command line between the port's settings and the launcher's own parser. takePortOptions
 * walks the words once, writes each option it knows into the caller's settings and returns the
 * rest in order. Numbers go through settingNumber with the limits the settings file uses, so both
 * accept the same ranges. A bad word throws OptionError midway, with the options before it already
 * applied.
 */
#include "apps/desktop/port_options.h"

#include <algorithm>

#include "apps/zelvoria_run/run_options.h"

namespace zelvoria {
namespace {

[[noreturn]] void bad(const std::string& option, const std::string& value, const std::string& why) {
  throw OptionError(option + " " + value + ": " + why);
}

// "960x720": two whole numbers joined by `separator`.
bool pairOf(const std::string& text, char separator, int low, int high, int& first, int& second) {
  // Splits at the first separator, so 960x720x2 fails on 720x2. The outputs are set only when both
  // halves are good, so half a pair never reaches the settings.
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) return false;
  const auto a = settingNumber(text.substr(0, at), low, high);
  const auto b = settingNumber(text.substr(at + 1), low, high);
  if (!a || !b) return false;
  first = *a;
  second = *b;
  return true;
}

// takePortOptions and namesOption must agree on these, or one of them would take a folder's name
// for an option.
bool isLauncherOptionWithValue(const std::string& word) {
  return word == "--c" || word == "--cwd" || word == "--mhz";
}

}  // namespace

std::vector<std::string> takePortOptions(const std::vector<std::string>& args,
                                         PortSettings& settings) {
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // Moves i onto the value, so the loop's own step then passes it. word still refers to the
    // option, for the message.
    auto value = [&](const char* what) -> const std::string& {
      if (i + 1 >= args.size()) throw OptionError(word + " needs " + what);
      return args[++i];
    };
    if (isLauncherOptionWithValue(word)) {
      rest.push_back(word);
      // With --c --mute the folder is named --mute and the sound is left alone. An option with
      // nothing after it is passed on by itself.
      if (i + 1 < args.size()) rest.push_back(args[++i]);
    } else if (word == "--size") {
      const std::string& text = value("a size WxH");
      if (!pairOf(text, 'x', kMinWindowSide, kMaxWindowSide, settings.width, settings.height)) {
        bad(word, text,
            "expected WIDTHxHEIGHT, each " + std::to_string(kMinWindowSide) + " to " +
                std::to_string(kMaxWindowSide));
      }
    } else if (word == "--position") {
      const std::string& text = value("a place X,Y");
      if (text == "centred" || text == "centered") {
        settings.x.reset();
        settings.y.reset();
      } else {
        // The settings' x and y are optional, so the pair is read into plain ints first.
        int x = 0;
        int y = 0;
        if (!pairOf(text, ',', -kMaxWindowPlace, kMaxWindowPlace, x, y)) {
          bad(word, text, "expected X,Y in window units, or centred");
        }
        settings.x = x;
        settings.y = y;
      }
    } else if (word == "--fullscreen" || word == "--windowed") {
      // The later of the two wins when both are given.
      settings.fullscreen = word == "--fullscreen";
    } else if (word == "--scaling") {
      const std::string& text = value("sharp or integer");
      const auto scaling = scalingFromName(text);
      if (!scaling) bad(word, text, "expected sharp or integer");
      settings.scaling = *scaling;
    } else if (word == "--volume") {
      const std::string& text = value("a volume 0-100");
      const auto volume = settingNumber(text, 0, kMaxVolume);
      if (!volume) bad(word, text, "expected a whole number 0-100");
      settings.volume = *volume;
    } else if (word == "--mute" || word == "--unmute") {
      settings.mute = word == "--mute";
    } else {
      rest.push_back(word);
    }
  }
  return rest;
}

bool namesOption(const std::vector<std::string>& args, const std::string& option) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Compared before the skip, so --cwd itself is found. In --cwd --c the second word is a
    // folder, and asking for --c gives false.
    if (args[i] == option) return true;
    if (isLauncherOptionWithValue(args[i])) ++i;
  }
  return false;
}

std::string portUsage() {
  // The volume range and the defaults are written out here and have to follow PortSettings and its
  // limits.
  return "  --size WxH          window size (default: 960x720, or as last left)\n"
         "  --position X,Y      window place, or 'centred'\n"
         "  --fullscreen        start full screen (--windowed: in a window)\n"
         "  --scaling MODE      sharp (4:3 filling the window) or integer (whole\n"
         "                      factors, with bars)\n"
         "  --volume N          sound volume 0-100 (default: 100)\n"
         "  --mute, --unmute    start with the sound off or on\n"
         "Without --c, drive C: is $XDG_DATA_HOME/zelvoria/C (~/.local/share/zelvoria/C);\n"
         "settings are read from $XDG_CONFIG_HOME/zelvoria/zelvoria.ini. A zelvoria.ini\n"
         "beside the executable keeps both beside it (portable mode).\n"
         "Keys: Alt+Enter full screen, Ctrl+F5 screenshot, Ctrl+F6 sound on/off.\n";
}

}  // namespace zelvoria
