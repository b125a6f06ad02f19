#include "platform/input/keyboard.h"

namespace zelvoria {

Keyboard::Keyboard(LowMemory& memory) : memory_(memory), buffer_(memory) {}

void Keyboard::hostEvent(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::kKeyDown: {
      ++presses_;
      followModifiers(event.mods);
      if (event.key == HostKey::kNumLock) {
        const uint8_t flags = memory_.bios(LowMemory::kKeyboardFlags);
        memory_.setBios(LowMemory::kKeyboardFlags, flags ^ kNumLockFlag);
        return;
      }
      if (event.key == HostKey::kPause) {
        // Ctrl+Break: the BIOS sets its break flag and queues key 0000h.
        if ((event.mods & kModCtrl) != 0) {
          memory_.setBios(LowMemory::kBreakFlag, 0x80);
          buffer_.push(0x0000);
        }
        return;
      }
      const BiosCode code = codeOfKeyDown(event.key, event.mods);
      if (code != 0) buffer_.push(code);
      return;
    }
    case InputEvent::Type::kModifiers:
      followModifiers(event.mods);
      return;
    case InputEvent::Type::kFocusLost:
      ++presses_;
      followModifiers(0);
      return;
    case InputEvent::Type::kText:
      ++presses_;
      // Character 0 would read back as the start of an extended key.
      if (event.text == 0) return;
      buffer_.push(static_cast<BiosCode>(scanCodeOfCharacter(event.text) << 8 | event.text));
      return;
    case InputEvent::Type::kMouseMove:
    case InputEvent::Type::kMouseButton:
    case InputEvent::Type::kMouseWheel:
      return;
  }
}

BiosCode Keyboard::codeOfKeyDown(HostKey key, uint8_t mods) const {
  const BiosKey* row = findBiosKey(key);
  if (row == nullptr) return 0;
  const bool shift = (mods & kModShift) != 0;
  const bool ctrl = (mods & kModCtrl) != 0;
  const bool alt = (mods & kModAlt) != 0;

  if (row->kind == KeyKind::kKeypad) {
    // Shift inverts Num Lock on the number pad; Alt with it composes
    // character codes, which is not emulated.
    const bool num_lock = (memory_.bios(LowMemory::kKeyboardFlags) & kNumLockFlag) != 0;
    if (alt) return 0;
    if (!ctrl && num_lock != shift) return row->plain;
    const BiosKey* cursor = findBiosKey(row->cursor_twin);
    if (cursor == nullptr) return 0;
    return ctrl ? cursor->ctrl : cursor->plain;
  }
  if (alt) return row->alt;
  if (ctrl) return row->ctrl;
  // A printable key's character arrives as its own text event.
  if (row->kind == KeyKind::kText) return 0;
  return shift ? row->shift : row->plain;
}

void Keyboard::followModifiers(uint8_t mods) {
  uint8_t flags = memory_.bios(LowMemory::kKeyboardFlags);
  flags &= static_cast<uint8_t>(~(kRightShiftFlag | kLeftShiftFlag | kCtrlFlag | kAltFlag));
  if (mods & kModShift) flags |= kLeftShiftFlag;
  if (mods & kModCtrl) flags |= kCtrlFlag;
  if (mods & kModAlt) flags |= kAltFlag;
  memory_.setBios(LowMemory::kKeyboardFlags, flags);
}

bool Keyboard::read(uint8_t& scan, uint8_t& character) {
  BiosCode code = 0;
  if (!buffer_.pop(code)) return false;
  scan = scanOf(code);
  character = characterOf(code);
  return true;
}

bool Keyboard::peek(uint8_t& scan, uint8_t& character) const {
  BiosCode code = 0;
  if (!buffer_.peek(code)) return false;
  scan = scanOf(code);
  character = characterOf(code);
  return true;
}

bool Keyboard::takeBreak() {
  constexpr uint8_t kBreakBit = 0x80;
  const uint8_t flag = memory_.bios(LowMemory::kBreakFlag);
  BiosCode code = 0xFFFF;
  buffer_.peek(code);
  const bool waiting = code == 0x0000 || characterOf(code) == 0x03;
  if (waiting) buffer_.pop(code);
  if ((flag & kBreakBit) != 0) {
    memory_.setBios(LowMemory::kBreakFlag, flag & ~kBreakBit);
    return true;
  }
  return waiting;
}

bool Keyboard::empty() const {
  return buffer_.empty();
}

void Keyboard::clear() {
  buffer_.clear();
}

std::string Keyboard::asInkey(uint8_t scan, uint8_t character) {
  if (character != 0) return std::string(1, static_cast<char>(character));
  return std::string{'\0', static_cast<char>(scan)};
}

}  // namespace zelvoria
