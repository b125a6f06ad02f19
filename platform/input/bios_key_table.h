// The key codes a US keyboard gives through BIOS int 16h function 00h: one
// row per physical key with a code for each modifier state.
#pragma once

#include <cstdint>

#include "platform/input_event.h"

namespace zelvoria {

// A BIOS key code: scan code in the high byte, character in the low byte.
// 0 means that the combination gives no key at all.
using BiosCode = uint16_t;

constexpr uint8_t scanOf(BiosCode code) {
  return static_cast<uint8_t>(code >> 8);
}
constexpr uint8_t characterOf(BiosCode code) {
  return static_cast<uint8_t>(code & 0xFF);
}

enum class KeyKind : uint8_t {
  kText,     // plain and shifted characters come as text events; Ctrl/Alt as key-downs
  kControl,  // every combination comes as a key-down
  kKeypad,   // `plain` is the digit given under Num Lock; otherwise acts as `cursor_twin`
};

struct BiosKey {
  HostKey key = HostKey::kNone;
  KeyKind kind = KeyKind::kControl;
  BiosCode plain = 0;
  BiosCode shift = 0;
  BiosCode ctrl = 0;
  BiosCode alt = 0;
  HostKey cursor_twin = HostKey::kNone;  // keypad rows only; kNone for keypad 5
};

// The row of `key`, or nullptr when the key gives no code (Num Lock, kNone).
const BiosKey* findBiosKey(HostKey key);

// Scan code of the US key that types `character` (code page 437), 0 when no
// key of the US layout types it.
uint8_t scanCodeOfCharacter(uint8_t character);

}  // namespace zelvoria
