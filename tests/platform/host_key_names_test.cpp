#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/key_names.h"

namespace zelvoria {
namespace {

using Type = InputEvent::Type;

struct KeyCase {
  std::string name;
  HostKey key;
  uint8_t mods;
};

TEST(KeyNames, NamedKeysAreKeyDowns) {
  const std::vector<KeyCase> cases = {
      {"Enter", HostKey::kEnter, 0},
      {"Esc", HostKey::kEscape, 0},
      {"Tab", HostKey::kTab, 0},
      {"Backspace", HostKey::kBackspace, 0},
      {"Up", HostKey::kUp, 0},
      {"Down", HostKey::kDown, 0},
      {"Left", HostKey::kLeft, 0},
      {"Right", HostKey::kRight, 0},
      {"Home", HostKey::kHome, 0},
      {"End", HostKey::kEnd, 0},
      {"Ins", HostKey::kInsert, 0},
      {"Del", HostKey::kDelete, 0},
      {"PgUp", HostKey::kPageUp, 0},
      {"PgDn", HostKey::kPageDown, 0},
      {"F1", HostKey::kF1, 0},
      {"F5", HostKey::kF5, 0},
      {"F10", HostKey::kF10, 0},
      {"KP0", HostKey::kKp0, 0},
      {"KP5", HostKey::kKp5, 0},
      {"KP9", HostKey::kKp9, 0},
      {"Alt+X", HostKey::kX, kModAlt},
      {"Alt+a", HostKey::kA, kModAlt},
      {"Ctrl+C", HostKey::kC, kModCtrl},
      {"Ctrl+Z", HostKey::kZ, kModCtrl},
      {"Ctrl+Left", HostKey::kLeft, kModCtrl},
      {"Ctrl+Right", HostKey::kRight, kModCtrl},
      {"Shift+Right", HostKey::kRight, kModShift},
      {"shift+home", HostKey::kHome, kModShift},
      {"Shift+End", HostKey::kEnd, kModShift},
      {"Shift+Ins", HostKey::kInsert, kModShift},
      {"Shift+Del", HostKey::kDelete, kModShift},
      {"Ctrl+Ins", HostKey::kInsert, kModCtrl},
      {"Ctrl+Home", HostKey::kHome, kModCtrl},
      {"Ctrl+End", HostKey::kEnd, kModCtrl},
      {"Ctrl+Shift+Right", HostKey::kRight, kModCtrl | kModShift},
      {"Shift+Ctrl+End", HostKey::kEnd, kModCtrl | kModShift},
      {"Alt+Backspace", HostKey::kBackspace, kModAlt},
      {"Alt+Shift+F", HostKey::kF, kModAlt | kModShift},
      {"enter", HostKey::kEnter, 0},
      {"PGDN", HostKey::kPageDown, 0},
  };
  for (const KeyCase& c : cases) {
    const auto event = keyEventForName(c.name);
    ASSERT_TRUE(event.has_value()) << c.name;
    EXPECT_EQ(event->type, Type::kKeyDown) << c.name;
    EXPECT_EQ(event->key, c.key) << c.name;
    EXPECT_EQ(event->mods, c.mods) << c.name;
  }
}

TEST(KeyNames, PrintableCharactersAreText) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"a", 'a'}, {"A", 'A'},     {"5", '5'},     {"#", '#'},
      {"+", '+'}, {"Space", ' '}, {"space", ' '}, {"\xC3\xA9", 0x82},
  };
  for (const auto& [name, text] : cases) {
    const auto event = keyEventForName(name);
    ASSERT_TRUE(event.has_value()) << name;
    EXPECT_EQ(event->type, Type::kText) << name;
    EXPECT_EQ(event->text, text) << name;
  }
}

TEST(KeyNames, UnknownNamesAreRefused) {
  for (const char* name :
       {"", "F11", "F0", "KP10", "Ctrl+1", "Alt+", "Alt+ab", "Shift+Shift+Up", "Hyper+Up", "Shift+",
        "Ctrl+Shift", "Shift+A", "ab", "\x01", "\xE2\x82\xAC", "Escape"}) {
    EXPECT_FALSE(keyEventForName(name).has_value()) << name;
  }
}

// A key press as the script gives it: modifiers go down before the key and
// up after it; Alt, Shift and Ctrl alone are a press and release.
TEST(KeyNames, APressLetsItsModifiersGoDownAndUp) {
  struct Step {
    Type type;
    HostKey key;
    uint8_t mods;
  };
  struct PressCase {
    std::string name;
    std::vector<Step> steps;
  };
  const std::vector<PressCase> cases = {
      {"Alt", {{Type::kModifiers, HostKey::kNone, kModAlt}, {Type::kModifiers, HostKey::kNone, 0}}},
      {"shift",
       {{Type::kModifiers, HostKey::kNone, kModShift}, {Type::kModifiers, HostKey::kNone, 0}}},
      {"CTRL",
       {{Type::kModifiers, HostKey::kNone, kModCtrl}, {Type::kModifiers, HostKey::kNone, 0}}},
      {"Alt+F",
       {{Type::kModifiers, HostKey::kNone, kModAlt},
        {Type::kKeyDown, HostKey::kF, kModAlt},
        {Type::kModifiers, HostKey::kNone, 0}}},
      {"Ctrl+Shift+Right",
       {{Type::kModifiers, HostKey::kNone, kModCtrl | kModShift},
        {Type::kKeyDown, HostKey::kRight, kModCtrl | kModShift},
        {Type::kModifiers, HostKey::kNone, 0}}},
      {"Enter", {{Type::kKeyDown, HostKey::kEnter, 0}}},
      {"x", {{Type::kText, HostKey::kNone, 0}}},
      {"Alt+Alt", {}},
      {"Altx", {}},
  };
  for (const PressCase& c : cases) {
    const std::vector<InputEvent> events = keyPressForName(c.name);
    ASSERT_EQ(events.size(), c.steps.size()) << c.name;
    for (std::size_t i = 0; i < events.size(); ++i) {
      EXPECT_EQ(events[i].type, c.steps[i].type) << c.name << " step " << i;
      EXPECT_EQ(events[i].key, c.steps[i].key) << c.name << " step " << i;
      EXPECT_EQ(events[i].mods, c.steps[i].mods) << c.name << " step " << i;
    }
  }
  // A modifier alone is no key for a gamepad button to give.
  EXPECT_FALSE(keyEventForName("Alt").has_value());
}

// The runner's --help names the keys the editor takes.
TEST(KeyNames, HelpNamesTheChords) {
  const std::string help = keyNamesHelp();
  for (const char* name : {"Shift+Right", "Shift+End", "Shift+Ins", "Shift+Del", "Ctrl+Ins",
                           "Ctrl+Home", "Ctrl+End", "Ctrl+Z", "Alt+Backspace", "F10"}) {
    EXPECT_NE(help.find(name), std::string::npos) << name;
    EXPECT_TRUE(keyEventForName(name).has_value()) << name;
  }
  EXPECT_NE(help.find("Alt, Shift, Ctrl on their own"), std::string::npos);
}

}  // namespace
}  // namespace zelvoria
