#include "platform/video/video_bios.h"

#include <algorithm>
#include <span>

#include "platform/video/glyph_sets.h"

namespace zelvoria {

namespace {

constexpr uint8_t kGetMode = 0x0F;
constexpr uint8_t kCharacterGenerator = 0x11;
constexpr uint8_t kLoad8x14Graphics = 0x22;
constexpr uint8_t kLoad8x8Graphics = 0x23;
constexpr uint8_t kLoad8x16Graphics = 0x24;
constexpr uint8_t kGlyphTableInfo = 0x30;
constexpr uint8_t kGraphicsGlyphVector = 0x43;
constexpr uint8_t kUpperGlyphVector = 0x1F;

struct ModeGeometry {
  uint8_t columns = 80;
  uint8_t rows = 25;
  uint8_t char_height = 14;
};

// Text geometry of the standard modes on a colour display with 350-line
// text: 200-line graphics modes use 8-line cells, the 480-line ones 16.
ModeGeometry geometryOf(uint8_t mode) {
  switch (mode) {
    case 0x00:
    case 0x01:
      return {40, 25, 14};
    case 0x04:
    case 0x05:
    case 0x0D:
    case 0x13:
      return {40, 25, 8};
    case 0x06:
    case 0x0E:
      return {80, 25, 8};
    case 0x11:
    case 0x12:
      return {80, 30, 16};
    default:  // 02h, 03h, 07h, 0Fh, 10h and anything unknown
      return {80, 25, 14};
  }
}

uint16_t tableOffsetFor(int height) {
  switch (height) {
    case 8:
      return VideoBios::kGlyphs8x8Offset;
    case 16:
      return VideoBios::kGlyphs8x16Offset;
    default:
      return VideoBios::kGlyphs8x14Offset;
  }
}

// Rows from the row specifier in BL: 0 = the count in DL, 1-3 = the fixed
// counts; any other value keeps the current count.
int rowsFor(const Registers& regs, int current_rows) {
  switch (regs.bl()) {
    case 0:
      return regs.dx & 0xFF;
    case 1:
      return 14;
    case 2:
      return 25;
    case 3:
      return 43;
    default:
      return current_rows;
  }
}

}  // namespace

VideoBios::VideoBios(LowMemory& memory) : memory_(memory) {
  auto place = [this](std::span<const uint8_t> glyphs, uint16_t offset) {
    std::copy(glyphs.begin(), glyphs.end(), rom_.begin() + offset);
  };
  place(glyphs8x14(), kGlyphs8x14Offset);
  place(glyphs8x8(), kGlyphs8x8Offset);
  place(glyphs8x16(), kGlyphs8x16Offset);
  rom_[kAlternateTableOffset] = 0;
}

void VideoBios::onModeSet(uint8_t mode) {
  const ModeGeometry geometry = geometryOf(mode);
  memory_.setBios(LowMemory::kVideoMode, mode);
  memory_.setBiosWord(LowMemory::kColumns, geometry.columns);
  memory_.setBios(LowMemory::kRows, static_cast<uint8_t>(geometry.rows - 1));
  memory_.setBiosWord(LowMemory::kCharHeight, geometry.char_height);
  memory_.setBios(kActivePage, 0);
  memory_.setVector(kGraphicsGlyphVector, kRomSegment, tableOffsetFor(geometry.char_height));
}

void VideoBios::setActivePage(uint8_t page) {
  memory_.setBios(kActivePage, page);
}

void VideoBios::handle(Registers& regs) {
  if (regs.ah() == kGetMode) {
    reportMode(regs);
    return;
  }
  if (regs.ah() != kCharacterGenerator) return;
  switch (regs.al()) {
    case kLoad8x14Graphics:
      loadGraphicsGlyphs(kGlyphs8x14Offset, 14, regs);
      break;
    case kLoad8x8Graphics:
      loadGraphicsGlyphs(kGlyphs8x8Offset, 8, regs);
      break;
    case kLoad8x16Graphics:
      loadGraphicsGlyphs(kGlyphs8x16Offset, 16, regs);
      break;
    case kGlyphTableInfo:
      reportGlyphTable(regs);
      break;
    default:
      break;
  }
}

void VideoBios::reportMode(Registers& regs) const {
  regs.setAl(memory_.bios(LowMemory::kVideoMode));
  regs.setAh(static_cast<uint8_t>(memory_.biosWord(LowMemory::kColumns) & 0xFF));
  regs.bx = static_cast<uint16_t>((memory_.bios(kActivePage) << 8) | regs.bl());
}

// Graphics text from now on uses the ROM table; like the adapter's BIOS this
// does not look at the current mode (the callers only use it in graphics).
void VideoBios::loadGraphicsGlyphs(uint16_t table_offset, int height, const Registers& regs) {
  const int rows = rowsFor(regs, memory_.bios(LowMemory::kRows) + 1);
  memory_.setVector(kGraphicsGlyphVector, kRomSegment, table_offset);
  memory_.setBiosWord(LowMemory::kCharHeight, static_cast<uint16_t>(height));
  memory_.setBios(LowMemory::kRows, static_cast<uint8_t>(rows - 1));
}

void VideoBios::reportGlyphTable(Registers& regs) const {
  auto point = [&regs](uint16_t segment, uint16_t offset) {
    regs.es = segment;
    regs.bp = offset;
  };
  switch (regs.bh()) {
    case 0:
      point(memory_.vectorSegment(kUpperGlyphVector), memory_.vectorOffset(kUpperGlyphVector));
      break;
    case 1:
      point(memory_.vectorSegment(kGraphicsGlyphVector),
            memory_.vectorOffset(kGraphicsGlyphVector));
      break;
    case 2:
      point(kRomSegment, kGlyphs8x14Offset);
      break;
    case 3:
      point(kRomSegment, kGlyphs8x8Offset);
      break;
    case 4:
      point(kRomSegment, kGlyphs8x8UpperOffset);
      break;
    case 5:
    case 7:
      point(kRomSegment, kAlternateTableOffset);
      break;
    case 6:
      point(kRomSegment, kGlyphs8x16Offset);
      break;
    default:
      break;
  }
  // Height and last row of the characters on screen, whichever table was asked for.
  regs.cx = memory_.biosWord(LowMemory::kCharHeight);
  regs.dx = static_cast<uint16_t>((regs.dx & 0xFF00) | memory_.bios(LowMemory::kRows));
}

uint8_t VideoBios::romRead(uint32_t linear) const {
  if (linear < kRomBase || linear - kRomBase >= kRomBytes) return 0;
  return rom_[linear - kRomBase];
}

std::span<const uint8_t> VideoBios::romBytes(uint32_t linear, uint32_t count) const {
  if (linear < kRomBase || linear - kRomBase > kRomBytes ||
      count > kRomBytes - (linear - kRomBase)) {
    return {};
  }
  return {rom_.data() + (linear - kRomBase), count};
}

const uint8_t* VideoBios::currentGlyphs() const {
  const uint32_t linear = (uint32_t{memory_.vectorSegment(kGraphicsGlyphVector)} << 4) +
                          memory_.vectorOffset(kGraphicsGlyphVector);
  const uint32_t table_bytes = 256u * static_cast<uint32_t>(charHeight());
  if (linear < kRomBase || linear - kRomBase + table_bytes > kRomBytes) return nullptr;
  return rom_.data() + (linear - kRomBase);
}

int VideoBios::charHeight() const {
  return memory_.biosWord(LowMemory::kCharHeight);
}

}  // namespace zelvoria
