#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/input/keyboard.h"
#include "platform/low_memory.h"

namespace zelvoria {
namespace {

InputEvent keyDown(HostKey key, uint8_t mods = 0) {
  InputEvent event;
  event.type = InputEvent::Type::kKeyDown;
  event.key = key;
  event.mods = mods;
  return event;
}

InputEvent text(uint8_t character) {
  InputEvent event;
  event.type = InputEvent::Type::kText;
  event.text = character;
  return event;
}

struct Key {
  uint8_t scan = 0;
  uint8_t character = 0;
  bool operator==(const Key&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Key& key) {
  return out << "(scan " << int(key.scan) << ", char " << int(key.character) << ")";
}

std::vector<Key> drain(Keyboard& keyboard) {
  std::vector<Key> keys;
  Key key;
  while (keyboard.read(key.scan, key.character)) keys.push_back(key);
  return keys;
}

std::optional<Key> keyOf(const InputEvent& event, uint8_t flags = 0) {
  LowMemory memory;
  memory.setBios(LowMemory::kKeyboardFlags, flags);
  Keyboard keyboard(memory);
  keyboard.hostEvent(event);
  std::vector<Key> keys = drain(keyboard);
  EXPECT_LE(keys.size(), 1u);
  if (keys.empty()) return std::nullopt;
  return keys.front();
}

std::string extended(uint8_t scan) {
  return std::string{'\0', static_cast<char>(scan)};
}

struct KeyCase {
  const char* name;
  InputEvent event;
  uint8_t scan;
  uint8_t character;
  std::string inkey;
};

TEST(Keyboard, HostEventsGiveTheBiosCodesOfAUsKeyboard) {
  const std::vector<KeyCase> cases = {
      // Text events carry the scan code of their US key.
      {"a", text('a'), 30, 'a', "a"},
      {"A", text('A'), 30, 'A', "A"},
      {"z", text('z'), 44, 'z', "z"},
      {"m", text('m'), 50, 'm', "m"},
      {"1", text('1'), 2, '1', "1"},
      {"!", text('!'), 2, '!', "!"},
      {"0", text('0'), 11, '0', "0"},
      {"+", text('+'), 13, '+', "+"},
      {"?", text('?'), 53, '?', "?"},
      {"~", text('~'), 41, '~', "~"},
      {"space", text(' '), 57, ' ', " "},
      {"cp437 e-acute has no US key", text(0x82), 0, 0x82, "\x82"},
      // Keys without text.
      {"Enter", keyDown(HostKey::kEnter), 28, 13, "\r"},
      {"Esc", keyDown(HostKey::kEscape), 1, 27, "\x1B"},
      {"Tab", keyDown(HostKey::kTab), 15, 9, "\t"},
      {"Shift+Tab", keyDown(HostKey::kTab, kModShift), 15, 0, extended(15)},
      {"Backspace", keyDown(HostKey::kBackspace), 14, 8, "\b"},
      {"Up", keyDown(HostKey::kUp), 72, 0, extended(72)},
      {"Down", keyDown(HostKey::kDown), 80, 0, extended(80)},
      {"Left", keyDown(HostKey::kLeft), 75, 0, extended(75)},
      {"Right", keyDown(HostKey::kRight), 77, 0, extended(77)},
      {"Home", keyDown(HostKey::kHome), 71, 0, extended(71)},
      {"End", keyDown(HostKey::kEnd), 79, 0, extended(79)},
      {"Ins", keyDown(HostKey::kInsert), 82, 0, extended(82)},
      {"Del", keyDown(HostKey::kDelete), 83, 0, extended(83)},
      {"PgUp", keyDown(HostKey::kPageUp), 73, 0, extended(73)},
      {"PgDn", keyDown(HostKey::kPageDown), 81, 0, extended(81)},
      {"F1", keyDown(HostKey::kF1), 59, 0, extended(59)},
      {"F2", keyDown(HostKey::kF2), 60, 0, extended(60)},
      {"F10", keyDown(HostKey::kF10), 68, 0, extended(68)},
      {"Shift+F1", keyDown(HostKey::kF1, kModShift), 84, 0, extended(84)},
      {"Ctrl+Left", keyDown(HostKey::kLeft, kModCtrl), 115, 0, extended(115)},
      {"Ctrl+Right", keyDown(HostKey::kRight, kModCtrl), 116, 0, extended(116)},
      {"Shift+Up", keyDown(HostKey::kUp, kModShift), 72, 0, extended(72)},
      {"keypad Enter", keyDown(HostKey::kKpEnter), 28, 13, "\r"},
      {"keypad minus", keyDown(HostKey::kKpMinus), 74, '-', "-"},
      // Ctrl+letter: control characters with the letter's scan code.
      {"Ctrl+A", keyDown(HostKey::kA, kModCtrl), 30, 1, "\x01"},
      {"Ctrl+K", keyDown(HostKey::kK, kModCtrl), 37, 11, "\x0B"},
      {"Ctrl+L", keyDown(HostKey::kL, kModCtrl), 38, 12, "\x0C"},
      {"Ctrl+U", keyDown(HostKey::kU, kModCtrl), 22, 21, "\x15"},
      {"Ctrl+Y", keyDown(HostKey::kY, kModCtrl), 21, 25, "\x19"},
      {"Ctrl+Z", keyDown(HostKey::kZ, kModCtrl), 44, 26, "\x1A"},
      {"Ctrl+Shift+U", keyDown(HostKey::kU, kModCtrl | kModShift), 22, 21, "\x15"},
      // Alt+letter: character 0 with the letter's scan code.
      {"Alt-A", keyDown(HostKey::kA, kModAlt), 30, 0, extended(30)},
      {"Alt-C", keyDown(HostKey::kC, kModAlt), 46, 0, extended(46)},
      {"Alt-D", keyDown(HostKey::kD, kModAlt), 32, 0, extended(32)},
      {"Alt-R", keyDown(HostKey::kR, kModAlt), 19, 0, extended(19)},
      {"Alt-U", keyDown(HostKey::kU, kModAlt), 22, 0, extended(22)},
      {"Alt-Shift-A", keyDown(HostKey::kA, kModAlt | kModShift), 30, 0, extended(30)},
      {"Ctrl-Alt-D: Alt wins", keyDown(HostKey::kD, kModAlt | kModCtrl), 32, 0, extended(32)},
      // Alt+digit and Ctrl on the digit row.
      {"Alt-1", keyDown(HostKey::k1, kModAlt), 120, 0, extended(120)},
      {"Alt-0", keyDown(HostKey::k0, kModAlt), 129, 0, extended(129)},
      {"Ctrl-2", keyDown(HostKey::k2, kModCtrl), 3, 0, extended(3)},
      {"Ctrl-6", keyDown(HostKey::k6, kModCtrl), 7, 30, "\x1E"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Key> key = keyOf(c.event);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(*key, (Key{c.scan, c.character}));
    EXPECT_EQ(Keyboard::asInkey(key->scan, key->character), c.inkey);
  }
}

TEST(Keyboard, EventsThatGiveNoKey) {
  InputEvent move;
  move.type = InputEvent::Type::kMouseMove;
  move.x = 10;
  const std::vector<std::pair<const char*, InputEvent>> cases = {
      {"printable key-down: its text comes separately", keyDown(HostKey::kA)},
      {"shifted printable key-down", keyDown(HostKey::k1, kModShift)},
      {"space key-down", keyDown(HostKey::kSpace)},
      {"Ctrl with a digit that has no control code", keyDown(HostKey::k5, kModCtrl)},
      {"Alt-Enter", keyDown(HostKey::kEnter, kModAlt)},
      {"Num Lock", keyDown(HostKey::kNumLock)},
      {"no key", keyDown(HostKey::kNone)},
      {"text character 0", text(0)},
      {"mouse move", move},
  };
  for (const auto& [name, event] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(keyOf(event), std::nullopt);
  }
}

TEST(Keyboard, NumberPadFollowsTheNumLockBit) {
  struct PadCase {
    HostKey key;
    uint8_t scan;
    uint8_t digit;
    bool cursor_key;  // keypad 5 gives nothing without Num Lock
  };
  const std::vector<PadCase> cases = {
      {HostKey::kKp7, 71, '7', true},      {HostKey::kKp8, 72, '8', true},
      {HostKey::kKp9, 73, '9', true},      {HostKey::kKp4, 75, '4', true},
      {HostKey::kKp5, 76, '5', false},     {HostKey::kKp6, 77, '6', true},
      {HostKey::kKp1, 79, '1', true},      {HostKey::kKp2, 80, '2', true},
      {HostKey::kKp3, 81, '3', true},      {HostKey::kKp0, 82, '0', true},
      {HostKey::kKpPeriod, 83, '.', true},
  };
  for (const PadCase& c : cases) {
    SCOPED_TRACE(c.digit);
    EXPECT_EQ(keyOf(keyDown(c.key), Keyboard::kNumLockFlag), (Key{c.scan, c.digit}));
    const std::optional<Key> cursor = keyOf(keyDown(c.key), 0);
    if (c.cursor_key) {
      EXPECT_EQ(cursor, (Key{c.scan, 0}));
    } else {
      EXPECT_EQ(cursor, std::nullopt);
    }
  }
}

TEST(Keyboard, NumLockKeyTogglesOnlyItsBitAndTheProgramMaySetIt) {
  LowMemory memory;
  memory.setBios(LowMemory::kKeyboardFlags, 0x40 | 0x80);  // Caps Lock and Insert on
  Keyboard keyboard(memory);
  Key key;

  keyboard.hostEvent(keyDown(HostKey::kNumLock));
  EXPECT_EQ(memory.bios(LowMemory::kKeyboardFlags), 0x40 | 0x80 | Keyboard::kNumLockFlag);
  keyboard.hostEvent(keyDown(HostKey::kKp2));
  ASSERT_TRUE(keyboard.read(key.scan, key.character));
  EXPECT_EQ(key, (Key{80, '2'}));

  keyboard.hostEvent(keyDown(HostKey::kNumLock));
  EXPECT_EQ(memory.bios(LowMemory::kKeyboardFlags), 0x40 | 0x80);
  keyboard.hostEvent(keyDown(HostKey::kKp2));
  ASSERT_TRUE(keyboard.read(key.scan, key.character));
  EXPECT_EQ(key, (Key{80, 0}));

  // A program that writes the flag byte itself switches the pad at once.
  memory.setBios(LowMemory::kKeyboardFlags, Keyboard::kNumLockFlag);
  keyboard.hostEvent(keyDown(HostKey::kKp6));
  ASSERT_TRUE(keyboard.read(key.scan, key.character));
  EXPECT_EQ(key, (Key{77, '6'}));
  EXPECT_TRUE(keyboard.empty());
}

TEST(Keyboard, ShiftAndCtrlOnTheNumberPad) {
  const uint8_t on = Keyboard::kNumLockFlag;
  EXPECT_EQ(keyOf(keyDown(HostKey::kKp8, kModShift), on), (Key{72, 0}));
  EXPECT_EQ(keyOf(keyDown(HostKey::kKp8, kModShift), 0), (Key{72, '8'}));
  EXPECT_EQ(keyOf(keyDown(HostKey::kKp4, kModCtrl), on), (Key{115, 0}));
  EXPECT_EQ(keyOf(keyDown(HostKey::kKp6, kModCtrl), 0), (Key{116, 0}));
  EXPECT_EQ(keyOf(keyDown(HostKey::kKp4, kModAlt), on), std::nullopt);
}

TEST(Keyboard, ModifierBitsFollowTheLastKeyDown) {
  struct ModCase {
    uint8_t mods;
    uint8_t flags;
  };
  const std::vector<ModCase> cases = {
      {0, 0},
      {kModShift, Keyboard::kLeftShiftFlag},
      {kModCtrl, Keyboard::kCtrlFlag},
      {kModAlt, Keyboard::kAltFlag},
      {kModShift | kModCtrl | kModAlt,
       Keyboard::kLeftShiftFlag | Keyboard::kCtrlFlag | Keyboard::kAltFlag},
  };
  const uint8_t locks = Keyboard::kNumLockFlag | 0x10 | 0x40 | 0x80;
  for (const ModCase& c : cases) {
    SCOPED_TRACE(int(c.mods));
    LowMemory memory;
    // Every modifier bit set beforehand (right Shift too), and the lock bits.
    memory.setBios(LowMemory::kKeyboardFlags, locks | 0x0F);
    Keyboard keyboard(memory);
    keyboard.hostEvent(keyDown(HostKey::kF5, c.mods));
    EXPECT_EQ(memory.bios(LowMemory::kKeyboardFlags), locks | c.flags);
  }
}

InputEvent held(uint8_t mods) {
  InputEvent event;
  event.type = InputEvent::Type::kModifiers;
  event.mods = mods;
  return event;
}

// Modifiers going down and up keep the flag byte true to what is held and
// queue nothing; every other key press, and a lost focus, is counted.
TEST(Keyboard, ModifierEventsSetTheFlagsAndCountNoPress) {
  InputEvent lost;
  lost.type = InputEvent::Type::kFocusLost;
  struct Step {
    const char* name;
    InputEvent event;
    uint8_t flags;
    uint32_t presses;
  };
  const std::vector<Step> steps = {
      {"Alt down", held(kModAlt), Keyboard::kAltFlag, 0},
      {"Alt up", held(0), 0, 0},
      {"Shift down", held(kModShift), Keyboard::kLeftShiftFlag, 0},
      {"Ctrl with it", held(kModShift | kModCtrl), Keyboard::kLeftShiftFlag | Keyboard::kCtrlFlag,
       0},
      {"a key with Ctrl", keyDown(HostKey::kF5, kModCtrl), Keyboard::kCtrlFlag, 1},
      {"a typed character", text('a'), Keyboard::kCtrlFlag, 2},
      {"a key the machine lacks", keyDown(HostKey::kNone, kModCtrl | kModAlt),
       Keyboard::kCtrlFlag | Keyboard::kAltFlag, 3},
      {"focus lost with both held", lost, 0, 4},
      {"Alt again", held(kModAlt), Keyboard::kAltFlag, 4},
  };
  const uint8_t locks = Keyboard::kNumLockFlag | 0x40;
  LowMemory memory;
  memory.setBios(LowMemory::kKeyboardFlags, locks | Keyboard::kRightShiftFlag);
  Keyboard keyboard(memory);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    keyboard.hostEvent(step.event);
    EXPECT_EQ(memory.bios(LowMemory::kKeyboardFlags), locks | step.flags);
    EXPECT_EQ(keyboard.presses(), step.presses);
  }
  // Only Ctrl+F5 and the "a" are queued.
  EXPECT_EQ(drain(keyboard), (std::vector<Key>{{0x62, 0}, {0x1E, 'a'}}));
}

TEST(Keyboard, BufferHoldsFifteenKeysAndDropsTheSixteenth) {
  LowMemory memory;
  Keyboard keyboard(memory);
  EXPECT_EQ(Keyboard::kBufferKeys, 15);
  for (char c = 'a'; c <= 'p'; ++c) keyboard.hostEvent(text(static_cast<uint8_t>(c)));
  const std::vector<Key> keys = drain(keyboard);
  ASSERT_EQ(keys.size(), 15u);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i].character, 'a' + i) << "key " << i;
  }
  EXPECT_TRUE(keyboard.empty());
}

TEST(Keyboard, BufferWrapsAroundInOrder) {
  LowMemory memory;
  Keyboard keyboard(memory);
  Key key;
  // Several rounds move head and tail past the end of the ring.
  uint8_t next_in = 0;
  uint8_t next_out = 0;
  for (int round = 0; round < 5; ++round) {
    while (next_in - next_out < Keyboard::kBufferKeys) {
      keyboard.hostEvent(text(static_cast<uint8_t>('A' + next_in % 26)));
      ++next_in;
    }
    for (int i = 0; i < 7; ++i) {
      ASSERT_TRUE(keyboard.read(key.scan, key.character));
      EXPECT_EQ(key.character, 'A' + next_out % 26);
      ++next_out;
    }
  }
  EXPECT_EQ(drain(keyboard).size(), static_cast<std::size_t>(next_in - next_out));
}

TEST(Keyboard, BufferLivesInTheBiosDataArea) {
  LowMemory memory;
  Keyboard keyboard(memory);
  EXPECT_EQ(memory.biosWord(0x1A), 0x1E);
  EXPECT_EQ(memory.biosWord(0x1C), 0x1E);
  keyboard.hostEvent(keyDown(HostKey::kUp));
  EXPECT_EQ(memory.biosWord(0x1E), 0x4800);
  EXPECT_EQ(memory.biosWord(0x1C), 0x20);

  // Emptying the buffer the way a program does it: head = tail.
  memory.setBiosWord(0x1A, memory.biosWord(0x1C));
  EXPECT_TRUE(keyboard.empty());
}

TEST(Keyboard, ClearEmptiesTheBuffer) {
  LowMemory memory;
  Keyboard keyboard(memory);
  keyboard.hostEvent(text('x'));
  keyboard.hostEvent(keyDown(HostKey::kEnter));
  EXPECT_FALSE(keyboard.empty());
  keyboard.clear();
  EXPECT_TRUE(keyboard.empty());
  Key key;
  EXPECT_FALSE(keyboard.read(key.scan, key.character));
  keyboard.hostEvent(text('y'));
  ASSERT_TRUE(keyboard.read(key.scan, key.character));
  EXPECT_EQ(key, (Key{21, 'y'}));
}

}  // namespace
}  // namespace zelvoria
