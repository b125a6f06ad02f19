#include "platform/web/browser_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvoria {
namespace {

using Type = InputEvent::Type;

struct KeyCase {
  const char* what;
  BrowserKeyDown down;
  bool taken;
  std::vector<InputEvent> events;
};

InputEvent text(uint8_t character) {
  InputEvent event;
  event.type = Type::kText;
  event.text = character;
  return event;
}

InputEvent key(HostKey host_key, uint8_t mods = 0) {
  InputEvent event;
  event.type = Type::kKeyDown;
  event.key = host_key;
  event.mods = mods;
  return event;
}

InputEvent held(uint8_t mods) {
  InputEvent event;
  event.type = Type::kModifiers;
  event.mods = mods;
  return event;
}

BrowserKeyDown down(const char* code, const char* typed, bool shift = false, bool ctrl = false,
                    bool alt = false, bool alt_graph = false) {
  return BrowserKeyDown{code, typed, shift, ctrl, alt, alt_graph};
}

TEST(BrowserKeys, TranslatesAsTheWindowHostDoes) {
  const std::vector<KeyCase> cases = {
      {"letter types its character", down("KeyA", "a"), true, {text('a')}},
      {"shifted letter", down("KeyA", "A", true), true, {text('A')}},
      {"shifted digit types the layout's sign", down("Digit1", "!", true), true, {text('!')}},
      {"space is typed", down("Space", " "), true, {text(' ')}},
      {"a layout's letter in the code page", down("Quote", "\xc3\xa9"), true, {text(0x82)}},
      {"key the US block lacks", down("IntlBackslash", "<"), true, {text('<')}},
      {"AltGr types, it is no chord",
       down("KeyQ", "@", false, true, true, true),
       true,
       {text('@')}},
      {"Ctrl+letter is a chord",
       down("KeyC", "c", false, true),
       true,
       {key(HostKey::kC, kModCtrl)}},
      {"Alt+letter is a chord",
       down("KeyX", "x", false, false, true),
       true,
       {key(HostKey::kX, kModAlt)}},
      {"arrow", down("ArrowUp", "ArrowUp"), true, {key(HostKey::kUp)}},
      {"Shift+Tab keeps Shift", down("Tab", "Tab", true), true, {key(HostKey::kTab, kModShift)}},
      {"Ctrl+arrow",
       down("ArrowLeft", "ArrowLeft", false, true),
       true,
       {key(HostKey::kLeft, kModCtrl)}},
      {"function key", down("F10", "F10"), true, {key(HostKey::kF10)}},
      {"pad digit is the pad key, not text", down("Numpad7", "7"), true, {key(HostKey::kKp7)}},
      {"pad digit without Num Lock", down("Numpad7", "Home"), true, {key(HostKey::kKp7)}},
      {"Enter", down("Enter", "Enter"), true, {key(HostKey::kEnter)}},
      {"Escape", down("Escape", "Escape"), true, {key(HostKey::kEscape)}},
      // Keys that give the program nothing are a press of no key, which
      // ends a lone Alt; the browser keeps its own action for them.
      {"dead key", down("BracketLeft", "Dead"), false, {key(HostKey::kNone)}},
      {"a key the machine has not", down("F11", "F11"), false, {key(HostKey::kNone)}},
      {"a character outside the code page",
       down("KeyE", "\xe2\x82\xac", false, true, true, true),
       false,
       {key(HostKey::kNone)}},
      {"Ctrl with an unknown key",
       down("IntlBackslash", "<", false, true),
       false,
       {key(HostKey::kNone, kModCtrl)}},
      // Shift, Ctrl and Alt report what is held after them (a keyup the same).
      {"Alt goes down", down("AltLeft", "Alt", false, false, true), true, {held(kModAlt)}},
      {"Alt goes up", down("AltLeft", "Alt"), true, {held(0)}},
      {"Ctrl with Shift",
       down("ControlRight", "Control", true, true),
       true,
       {held(kModShift | kModCtrl)}},
      {"AltGr holds neither Ctrl nor Alt",
       down("AltRight", "AltGraph", false, true, true, true),
       true,
       {held(0)}},
  };
  for (const KeyCase& c : cases) {
    std::vector<InputEvent> out;
    EXPECT_EQ(translateBrowserKey(c.down, out), c.taken) << c.what;
    ASSERT_EQ(out.size(), c.events.size()) << c.what;
    for (std::size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].type, c.events[i].type) << c.what;
      if (out[i].type == Type::kText) {
        EXPECT_EQ(out[i].text, c.events[i].text) << c.what;
      } else {
        EXPECT_EQ(out[i].key, c.events[i].key) << c.what;
        EXPECT_EQ(out[i].mods, c.events[i].mods) << c.what;
      }
    }
  }
}

TEST(BrowserKeys, CodesOfEveryLetterDigitAndPadDigit) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    EXPECT_EQ(hostKeyForBrowserCode(std::string("Key") + letter),
              static_cast<HostKey>(static_cast<int>(HostKey::kA) + (letter - 'A')));
  }
  for (char digit = '0'; digit <= '9'; ++digit) {
    EXPECT_EQ(hostKeyForBrowserCode(std::string("Digit") + digit),
              static_cast<HostKey>(static_cast<int>(HostKey::k0) + (digit - '0')));
    EXPECT_EQ(hostKeyForBrowserCode(std::string("Numpad") + digit),
              static_cast<HostKey>(static_cast<int>(HostKey::kKp0) + (digit - '0')));
  }
  EXPECT_EQ(hostKeyForBrowserCode("Keya"), HostKey::kNone);
  EXPECT_EQ(hostKeyForBrowserCode("Digit10"), HostKey::kNone);
  EXPECT_EQ(hostKeyForBrowserCode(""), HostKey::kNone);
}

}  // namespace
}  // namespace zelvoria
