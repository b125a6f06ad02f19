// The first 1280 bytes of the PC's memory: the interrupt vector table
// (0000:0000-03FF) and the BIOS data area (0040:0000-00FF). The video BIOS,
// the keyboard and the mouse driver keep the bytes the programs read here.
#pragma once

#include <array>
#include <cstdint>

namespace zelvoria {

class LowMemory {
 public:
  // BIOS data area offsets within segment 0040h.
  static constexpr uint16_t kKeyboardFlags = 0x17;  // 20h = Num Lock
  static constexpr uint16_t kBreakFlag = 0x71;      // 80h once Ctrl+Break was pressed
  static constexpr uint16_t kVideoMode = 0x49;
  static constexpr uint16_t kColumns = 0x4A;     // word: text columns (bytes per row / 1)
  static constexpr uint16_t kRows = 0x84;        // text rows minus one
  static constexpr uint16_t kCharHeight = 0x85;  // word: lines per character
  static constexpr uint16_t kResetFlag = 0x72;   // word: 1234h = warm start

  uint8_t read(uint32_t linear) const { return linear < bytes_.size() ? bytes_[linear] : 0; }
  void write(uint32_t linear, uint8_t v) {
    if (linear < bytes_.size()) bytes_[linear] = v;
  }

  uint8_t bios(uint16_t offset) const { return read(0x400u + offset); }
  void setBios(uint16_t offset, uint8_t v) { write(0x400u + offset, v); }
  uint16_t biosWord(uint16_t offset) const {
    return static_cast<uint16_t>(bios(offset) | (bios(offset + 1) << 8));
  }
  void setBiosWord(uint16_t offset, uint16_t v) {
    setBios(offset, static_cast<uint8_t>(v & 0xFF));
    setBios(offset + 1, static_cast<uint8_t>(v >> 8));
  }

  // Interrupt vector n as segment:offset.
  uint16_t vectorSegment(uint8_t n) const { return word(n * 4u + 2); }
  uint16_t vectorOffset(uint8_t n) const { return word(n * 4u); }
  void setVector(uint8_t n, uint16_t segment, uint16_t offset) {
    setWord(n * 4u, offset);
    setWord(n * 4u + 2, segment);
  }

 private:
  uint16_t word(uint32_t a) const { return static_cast<uint16_t>(read(a) | (read(a + 1) << 8)); }
  void setWord(uint32_t a, uint16_t v) {
    write(a, static_cast<uint8_t>(v & 0xFF));
    write(a + 1, static_cast<uint8_t>(v >> 8));
  }
  std::array<uint8_t, 0x500> bytes_{};
};

}  // namespace zelvoria
