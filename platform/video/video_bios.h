// The adapter's video BIOS (interrupt 10h): the services the suite calls
// (current mode, graphics character sets, character-set information), the
// BIOS data bytes it keeps at 0040h and the ROM that holds the glyph tables.
// All its state lives in the shared low memory and in the ROM image.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/low_memory.h"
#include "platform/registers.h"

namespace zelvoria {

class VideoBios {
 public:
  // The video ROM: segment C000h, tables at these offsets.
  static constexpr uint16_t kRomSegment = 0xC000;
  static constexpr uint32_t kRomBase = uint32_t{kRomSegment} << 4;
  static constexpr uint16_t kGlyphs8x14Offset = 0x0000;  // 256 x 14 bytes
  static constexpr uint16_t kGlyphs8x8Offset = 0x0E00;   // 256 x 8 bytes
  static constexpr uint16_t kGlyphs8x8UpperOffset = kGlyphs8x8Offset + 128 * 8;
  static constexpr uint16_t kGlyphs8x16Offset = 0x1600;  // 256 x 16 bytes
  // The 9-dot alternate tables list replacement glyphs up to a 0 code; ours
  // replace nothing, so both point at a lone terminator.
  static constexpr uint16_t kAlternateTableOffset = 0x2600;
  static constexpr uint32_t kRomBytes = 0x2800;
  // BIOS data byte of the shown page, next to those named in LowMemory.
  static constexpr uint16_t kActivePage = 0x62;

  explicit VideoBios(LowMemory& memory);

  // After the display mode changed: mode, columns, rows and character height
  // in the BIOS data area, interrupt 43h at the mode's glyph table, page 0.
  void onModeSet(uint8_t mode);
  // The page being shown, reported by service 0Fh.
  void setActivePage(uint8_t page);

  // Interrupt 10h. Services 0Fh, 1122h, 1123h, 1124h and 1130h; any other
  // leaves the registers and the machine as they were.
  void handle(Registers& regs);

  // A byte of the video ROM at a linear address; 0 outside the ROM.
  uint8_t romRead(uint32_t linear) const;
  // `count` ROM bytes from `linear` on; empty when they are not all ROM.
  std::span<const uint8_t> romBytes(uint32_t linear, uint32_t count) const;

  // The table interrupt 43h points at (256 glyphs of charHeight() bytes), or
  // nullptr when the vector points outside the ROM.
  const uint8_t* currentGlyphs() const;
  // Lines per character, from 0040:0085.
  int charHeight() const;

 private:
  void reportMode(Registers& regs) const;
  void loadGraphicsGlyphs(uint16_t table_offset, int height, const Registers& regs);
  void reportGlyphTable(Registers& regs) const;

  LowMemory& memory_;
  std::array<uint8_t, kRomBytes> rom_{};
};

}  // namespace zelvoria
