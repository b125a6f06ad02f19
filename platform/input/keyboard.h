// The BIOS keyboard: turns host key events into the (scan code, character)
// pairs that int 16h function 00h returns, queued in the BIOS type-ahead
// buffer, and keeps the modifier and Num Lock bits of the keyboard flag byte
// at 0040:0017.
#pragma once

#include <cstdint>
#include <string>

#include "platform/input/bios_key_table.h"
#include "platform/input/type_ahead_buffer.h"
#include "platform/input_event.h"
#include "platform/low_memory.h"

namespace zelvoria {

class Keyboard {
 public:
  // Bits of the keyboard flag byte.
  static constexpr uint8_t kRightShiftFlag = 0x01;
  static constexpr uint8_t kLeftShiftFlag = 0x02;
  static constexpr uint8_t kCtrlFlag = 0x04;
  static constexpr uint8_t kAltFlag = 0x08;
  static constexpr uint8_t kNumLockFlag = 0x20;
  static constexpr int kBufferKeys = TypeAheadBuffer::kCapacity;

  // Empties the type-ahead buffer; leaves the flag byte as it is.
  explicit Keyboard(LowMemory& memory);

  // Queues the key an event gives, if any; a key that finds the buffer full
  // is dropped. Modifier events and key-downs set the Shift/Ctrl/Alt flag
  // bits to the modifiers held, a lost focus clears them, and Num Lock
  // toggles its bit. Nothing is queued for a modifier on its own.
  void hostEvent(const InputEvent& event);

  // Keys pressed so far, other than Shift, Ctrl and Alt: every key-down and
  // typed character, also those that queue nothing, and a lost focus (keys
  // went to another window). A program that watches the flag byte for a
  // modifier pressed on its own compares this before and after, as a
  // keyboard interrupt handler would see the other keys' scan codes.
  uint32_t presses() const { return presses_; }

  // Takes the oldest key; false when none is waiting.
  bool read(uint8_t& scan, uint8_t& character);
  // The oldest key, left waiting; false when none is.
  bool peek(uint8_t& scan, uint8_t& character) const;
  // True when Ctrl+C or Ctrl+Break is the oldest key or Break was pressed
  // since the last call: the flag is cleared and the key taken.
  bool takeBreak();
  bool empty() const;
  void clear();

  // The key as a program reads it: one character, or character 0 followed by
  // the scan code when the character is 0.
  static std::string asInkey(uint8_t scan, uint8_t character);

 private:
  BiosCode codeOfKeyDown(HostKey key, uint8_t mods) const;
  void followModifiers(uint8_t mods);

  LowMemory& memory_;
  TypeAheadBuffer buffer_;
  uint32_t presses_ = 0;
};

}  // namespace zelvoria
