#include "platform/headless/key_names.h"

#include <array>
#include <cctype>
#include <vector>

#include "platform/cp437_text.h"

namespace zelvoria {
namespace {

struct NamedKey {
  std::string_view name;  // lower case
  HostKey key;
};

constexpr std::array kNamedKeys = {
    NamedKey{"enter", HostKey::kEnter}, NamedKey{"esc", HostKey::kEscape},
    NamedKey{"tab", HostKey::kTab},     NamedKey{"backspace", HostKey::kBackspace},
    NamedKey{"up", HostKey::kUp},       NamedKey{"down", HostKey::kDown},
    NamedKey{"left", HostKey::kLeft},   NamedKey{"right", HostKey::kRight},
    NamedKey{"home", HostKey::kHome},   NamedKey{"end", HostKey::kEnd},
    NamedKey{"ins", HostKey::kInsert},  NamedKey{"del", HostKey::kDelete},
    NamedKey{"pgup", HostKey::kPageUp}, NamedKey{"pgdn", HostKey::kPageDown},
    NamedKey{"f1", HostKey::kF1},       NamedKey{"f2", HostKey::kF2},
    NamedKey{"f3", HostKey::kF3},       NamedKey{"f4", HostKey::kF4},
    NamedKey{"f5", HostKey::kF5},       NamedKey{"f6", HostKey::kF6},
    NamedKey{"f7", HostKey::kF7},       NamedKey{"f8", HostKey::kF8},
    NamedKey{"f9", HostKey::kF9},       NamedKey{"f10", HostKey::kF10},
    NamedKey{"kp0", HostKey::kKp0},     NamedKey{"kp1", HostKey::kKp1},
    NamedKey{"kp2", HostKey::kKp2},     NamedKey{"kp3", HostKey::kKp3},
    NamedKey{"kp4", HostKey::kKp4},     NamedKey{"kp5", HostKey::kKp5},
    NamedKey{"kp6", HostKey::kKp6},     NamedKey{"kp7", HostKey::kKp7},
    NamedKey{"kp8", HostKey::kKp8},     NamedKey{"kp9", HostKey::kKp9},
    // The Pause key's cap also reads Break: "ctrl+break" is Ctrl and this key.
    NamedKey{"pause", HostKey::kPause}, NamedKey{"break", HostKey::kPause},
};

struct Prefix {
  std::string_view text;
  uint8_t mod;
};

InputEvent modifiersHeld(uint8_t mods) {
  InputEvent event;
  event.type = InputEvent::Type::kModifiers;
  event.mods = mods;
  return event;
}

constexpr std::array kPrefixes = {
    Prefix{"shift+", kModShift},
    Prefix{"ctrl+", kModCtrl},
    Prefix{"alt+", kModAlt},
};

std::string lowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

InputEvent keyDown(HostKey key, uint8_t mods) {
  InputEvent event;
  event.type = InputEvent::Type::kKeyDown;
  event.key = key;
  event.mods = mods;
  return event;
}

// Takes the modifier prefixes off the front of `rest`, each at most once.
uint8_t takePrefixes(std::string_view& rest) {
  uint8_t mods = 0;
  for (bool found = true; found;) {
    found = false;
    for (const Prefix& prefix : kPrefixes) {
      if ((mods & prefix.mod) == 0 && rest.starts_with(prefix.text)) {
        mods |= prefix.mod;
        rest.remove_prefix(prefix.text.size());
        found = true;
      }
    }
  }
  return mods;
}

}  // namespace

std::optional<InputEvent> keyEventForName(std::string_view name) {
  const std::vector<char32_t> code_points = decodeUtf8(name);
  if (code_points.size() == 1) {
    const auto character = cp437ForCodePoint(code_points[0]);
    if (!character) return std::nullopt;
    InputEvent event;
    event.type = InputEvent::Type::kText;
    event.text = *character;
    return event;
  }
  const std::string lower = lowerCase(name);
  if (lower == "space") return keyEventForName(" ");
  if (lower == "wheelup" || lower == "wheeldown") {
    InputEvent event;
    event.type = InputEvent::Type::kMouseWheel;
    event.y = lower == "wheelup" ? -1 : 1;
    return event;
  }
  std::string_view rest = lower;
  const uint8_t mods = takePrefixes(rest);
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == rest) return keyDown(named.key, mods);
  }
  // A letter takes Ctrl or Alt; with Shift alone it is typed text.
  if ((mods & (kModCtrl | kModAlt)) != 0 && rest.size() == 1 && rest[0] >= 'a' && rest[0] <= 'z') {
    return keyDown(static_cast<HostKey>(static_cast<int>(HostKey::kA) + (rest[0] - 'a')), mods);
  }
  return std::nullopt;
}

std::vector<InputEvent> keyPressForName(std::string_view name) {
  const std::string lower = lowerCase(name);
  for (const Prefix& prefix : kPrefixes) {
    if (lower == prefix.text.substr(0, prefix.text.size() - 1)) {
      return {modifiersHeld(prefix.mod), modifiersHeld(0)};
    }
  }
  const std::optional<InputEvent> event = keyEventForName(name);
  if (!event) return {};
  if (event->type != InputEvent::Type::kKeyDown || event->mods == 0) return {*event};
  return {modifiersHeld(event->mods), *event, modifiersHeld(0)};
}

std::string keyNamesHelp() {
  return "Key names for the script's key command (any case):\n"
         "  a printable character, Space, Enter, Esc, Tab, Backspace, Up, Down,\n"
         "  Left, Right, Home, End, Ins, Del, PgUp, PgDn, F1-F10, KP0-KP9;\n"
         "  a named key after Shift+, Ctrl+ or Alt+, also together\n"
         "  (Shift+Right, Shift+End, Shift+Ins, Shift+Del, Ctrl+Ins, Ctrl+Home,\n"
         "  Ctrl+End, Ctrl+Left, Ctrl+Shift+Right, Alt+Backspace);\n"
         "  Ctrl+ or Alt+ and a letter (Ctrl+Z, Ctrl+Y, Alt+F);\n"
         "  Alt, Shift, Ctrl on their own: a press and release of that key;\n"
         "  WheelUp, WheelDown: one step of the mouse wheel.\n";
}

}  // namespace zelvoria
