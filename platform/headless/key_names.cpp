#include "platform/headless/key_names.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "platform/cp437_text.h"

namespace zelvoria {
namespace {

struct NamedKey {
  std::string_view name;  // lower case
  HostKey key;
};

constexpr std::array kNamedKeys = {
    NamedKey{"enter", HostKey::kEnter},    NamedKey{"esc", HostKey::kEscape},
    NamedKey{"tab", HostKey::kTab},        NamedKey{"backspace", HostKey::kBackspace},
    NamedKey{"up", HostKey::kUp},          NamedKey{"down", HostKey::kDown},
    NamedKey{"left", HostKey::kLeft},      NamedKey{"right", HostKey::kRight},
    NamedKey{"home", HostKey::kHome},      NamedKey{"end", HostKey::kEnd},
    NamedKey{"ins", HostKey::kInsert},     NamedKey{"del", HostKey::kDelete},
    NamedKey{"pgup", HostKey::kPageUp},    NamedKey{"pgdn", HostKey::kPageDown},
    NamedKey{"f1", HostKey::kF1},          NamedKey{"f2", HostKey::kF2},
    NamedKey{"f3", HostKey::kF3},          NamedKey{"f4", HostKey::kF4},
    NamedKey{"f5", HostKey::kF5},          NamedKey{"f6", HostKey::kF6},
    NamedKey{"f7", HostKey::kF7},          NamedKey{"f8", HostKey::kF8},
    NamedKey{"f9", HostKey::kF9},          NamedKey{"f10", HostKey::kF10},
    NamedKey{"kp0", HostKey::kKp0},        NamedKey{"kp1", HostKey::kKp1},
    NamedKey{"kp2", HostKey::kKp2},        NamedKey{"kp3", HostKey::kKp3},
    NamedKey{"kp4", HostKey::kKp4},        NamedKey{"kp5", HostKey::kKp5},
    NamedKey{"kp6", HostKey::kKp6},        NamedKey{"kp7", HostKey::kKp7},
    NamedKey{"kp8", HostKey::kKp8},        NamedKey{"kp9", HostKey::kKp9},
    NamedKey{"ctrl+left", HostKey::kLeft}, NamedKey{"ctrl+right", HostKey::kRight},
    NamedKey{"pause", HostKey::kPause},    NamedKey{"ctrl+break", HostKey::kPause},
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

// Ctrl+X or Alt+X with X a letter.
std::optional<InputEvent> letterChord(std::string_view lower) {
  uint8_t mods = 0;
  std::string_view rest;
  if (lower.starts_with("ctrl+")) {
    mods = kModCtrl;
    rest = lower.substr(5);
  } else if (lower.starts_with("alt+")) {
    mods = kModAlt;
    rest = lower.substr(4);
  } else {
    return std::nullopt;
  }
  if (rest.size() != 1 || rest[0] < 'a' || rest[0] > 'z') return std::nullopt;
  const auto key = static_cast<HostKey>(static_cast<int>(HostKey::kA) + (rest[0] - 'a'));
  return keyDown(key, mods);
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
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == lower) {
      const uint8_t mods = lower.starts_with("ctrl+") ? kModCtrl : 0;
      return keyDown(named.key, mods);
    }
  }
  return letterChord(lower);
}

}  // namespace zelvoria
