#include "platform/web/browser_keys.h"

#include <array>
#include <utility>

#include "platform/cp437_text.h"

namespace zelvoria {
namespace {

bool isTypingKey(HostKey key) {
  return key >= HostKey::kA && key <= HostKey::kSpace;
}

// Codes that are not a letter, a digit, a function key or a pad digit.
constexpr std::array<std::pair<std::string_view, HostKey>, 44> kNamedCodes = {{
    {"Minus", HostKey::kMinus},
    {"Equal", HostKey::kEquals},
    {"BracketLeft", HostKey::kLeftBracket},
    {"BracketRight", HostKey::kRightBracket},
    {"Backslash", HostKey::kBackslash},
    {"Semicolon", HostKey::kSemicolon},
    {"Quote", HostKey::kApostrophe},
    {"Backquote", HostKey::kGrave},
    {"Comma", HostKey::kComma},
    {"Period", HostKey::kPeriod},
    {"Slash", HostKey::kSlash},
    {"Space", HostKey::kSpace},
    {"Enter", HostKey::kEnter},
    {"Escape", HostKey::kEscape},
    {"Tab", HostKey::kTab},
    {"Backspace", HostKey::kBackspace},
    {"ArrowUp", HostKey::kUp},
    {"ArrowDown", HostKey::kDown},
    {"ArrowLeft", HostKey::kLeft},
    {"ArrowRight", HostKey::kRight},
    {"Home", HostKey::kHome},
    {"End", HostKey::kEnd},
    {"Insert", HostKey::kInsert},
    {"Delete", HostKey::kDelete},
    {"PageUp", HostKey::kPageUp},
    {"PageDown", HostKey::kPageDown},
    {"NumpadDecimal", HostKey::kKpPeriod},
    {"NumpadEnter", HostKey::kKpEnter},
    {"NumpadAdd", HostKey::kKpPlus},
    {"NumpadSubtract", HostKey::kKpMinus},
    {"NumpadMultiply", HostKey::kKpMultiply},
    {"NumpadDivide", HostKey::kKpDivide},
    {"NumLock", HostKey::kNumLock},
    {"Pause", HostKey::kPause},
    {"F1", HostKey::kF1},
    {"F2", HostKey::kF2},
    {"F3", HostKey::kF3},
    {"F4", HostKey::kF4},
    {"F5", HostKey::kF5},
    {"F6", HostKey::kF6},
    {"F7", HostKey::kF7},
    {"F8", HostKey::kF8},
    {"F9", HostKey::kF9},
    {"F10", HostKey::kF10},
}};

HostKey offset(HostKey first, int by) {
  return static_cast<HostKey>(static_cast<int>(first) + by);
}

// A .key that is one printable character (not a name such as "Enter").
bool isOneCharacter(std::string_view key) {
  return !key.empty() && decodeUtf8(key).size() == 1;
}

void appendText(std::string_view utf8, std::vector<InputEvent>& out) {
  for (unsigned char character : utf8ToCp437(utf8)) {
    InputEvent event;
    event.type = InputEvent::Type::kText;
    event.text = character;
    out.push_back(event);
  }
}

}  // namespace

HostKey hostKeyForBrowserCode(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    return offset(HostKey::kA, code[3] - 'A');
  }
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9') {
    return offset(HostKey::k0, code[5] - '0');
  }
  if (code.size() == 7 && code.starts_with("Numpad") && code[6] >= '0' && code[6] <= '9') {
    return offset(HostKey::kKp0, code[6] - '0');
  }
  for (const auto& [name, key] : kNamedCodes) {
    if (name == code) return key;
  }
  return HostKey::kNone;
}

bool translateBrowserKey(const BrowserKeyDown& key, std::vector<InputEvent>& out) {
  if (isBrowserModifierCode(key.code)) {
    out.push_back(browserModifiersHeld(key));
    return true;
  }
  const HostKey host_key = hostKeyForBrowserCode(key.code);
  const bool chord = !key.alt_graph && (key.ctrl || key.alt);
  InputEvent event;
  event.type = InputEvent::Type::kKeyDown;
  event.mods = browserModifiersHeld(key).mods;
  if (host_key == HostKey::kNone || (isTypingKey(host_key) && !chord)) {
    // A character key (also one the US block lacks, such as the key left of
    // Z on European keyboards): what it types, in the code page. Dead keys
    // and names of keys the machine has not give a press of no key.
    const std::size_t before = out.size();
    if (!chord && isOneCharacter(key.key)) appendText(key.key, out);
    if (out.size() != before) return true;
    out.push_back(event);
    return false;
  }
  event.key = host_key;
  out.push_back(event);
  return true;
}

bool isBrowserModifierCode(std::string_view code) {
  return code == "ShiftLeft" || code == "ShiftRight" || code == "ControlLeft" ||
         code == "ControlRight" || code == "AltLeft" || code == "AltRight";
}

InputEvent browserModifiersHeld(const BrowserKeyDown& key) {
  InputEvent event;
  event.type = InputEvent::Type::kModifiers;
  if (key.shift) event.mods |= kModShift;
  if (key.ctrl && !key.alt_graph) event.mods |= kModCtrl;
  if (key.alt && !key.alt_graph) event.mods |= kModAlt;
  return event;
}

}  // namespace zelvoria
