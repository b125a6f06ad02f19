// Modes, pages, palette and text memory of the display.
#include "platform/video/display.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace zelvoria {

namespace {

constexpr std::array<uint8_t, 16> kDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                     56, 57, 58, 59, 60, 61, 62, 63};

constexpr std::size_t kTextCellsPerPage = Display::kTextPageBytes / 2;
constexpr std::size_t kTextCells = kTextCellsPerPage * Display::kTextPages;
constexpr std::size_t kGlyphBytes = 256 * Display::kTextCharHeight;

}  // namespace

Display::Display() {
  clearMemory();
  resetPalette();
}

void Display::setMode(int mode) {
  if (mode != kGraphicsMode && mode != kTextMode) return;
  mode_ = mode;
  clearMemory();
  ega_.resetRegisters();
  resetPalette();
  draw_page_ = 0;
  shown_page_ = 0;
  ++state_changes_;
}

void Display::clearMemory() {
  for (int p = 0; p < Ega::kPlaneCount; ++p) std::memset(ega_.plane(p), 0, Ega::kPlaneBytes);
  if (!graphics()) {
    for (int page = 0; page < kTextPages; ++page) blankTextPage(page);
  }
}

void Display::blankTextPage(int page) {
  const std::size_t first = static_cast<std::size_t>(page) * kTextCellsPerPage;
  std::memset(ega_.plane(0) + first, ' ', kTextCellsPerPage);
  std::memset(ega_.plane(1) + first, kBlankAttribute, kTextCellsPerPage);
}

void Display::setPages(int draw, int shown) {
  const int pages = graphics() ? kGraphicsPages : kTextPages;
  if (draw >= 0 && draw < pages) draw_page_ = draw;
  if (shown >= 0 && shown < pages && shown != shown_page_) {
    shown_page_ = shown;
    ++state_changes_;
  }
}

void Display::copyPage(int from, int to) {
  const int pages = graphics() ? kGraphicsPages : kTextPages;
  if (from < 0 || from >= pages || to < 0 || to >= pages || from == to) return;
  if (graphics()) {
    for (int p = 0; p < Ega::kPlaneCount; ++p) {
      uint8_t* plane = ega_.plane(p);
      std::memcpy(plane + static_cast<std::size_t>(to) * kGraphicsPageBytes,
                  plane + static_cast<std::size_t>(from) * kGraphicsPageBytes, kGraphicsPageBytes);
    }
    return;
  }
  for (int p = 0; p < 2; ++p) {
    uint8_t* plane = ega_.plane(p);
    std::memcpy(plane + static_cast<std::size_t>(to) * kTextCellsPerPage,
                plane + static_cast<std::size_t>(from) * kTextCellsPerPage, kTextCellsPerPage);
  }
}

void Display::clear() {
  if (!graphics()) {
    blankTextPage(draw_page_);
    return;
  }
  for (int p = 0; p < Ega::kPlaneCount; ++p) {
    std::memset(ega_.plane(p) + drawOffset(), 0, kGraphicsPageBytes);
  }
}

void Display::resetPalette() {
  if (palette_ != kDefaultPalette) {
    palette_ = kDefaultPalette;
    ++state_changes_;
  }
}

void Display::setPalette(int entry, int ega_value) {
  if (entry < 0 || entry > 15 || ega_value < 0 || ega_value > 63) return;
  uint8_t& slot = palette_[static_cast<std::size_t>(entry)];
  if (slot != ega_value) {
    slot = static_cast<uint8_t>(ega_value);
    ++state_changes_;
  }
}

uint32_t Display::egaToRgb(uint8_t value) {
  // Bits 0-2 are the 2/3-intensity blue, green and red lines, bits 3-5 the
  // 1/3-intensity ones.
  auto channel = [value](int primary_bit, int secondary_bit) -> uint32_t {
    return ((value >> primary_bit) & 1 ? 0xAAu : 0u) + ((value >> secondary_bit) & 1 ? 0x55u : 0u);
  };
  return channel(2, 5) << 16 | channel(1, 4) << 8 | channel(0, 3);
}

uint8_t Display::textRead(uint16_t offset) const {
  const std::size_t cell = offset >> 1;
  if (cell >= kTextCells) return 0xFF;
  return ega_.plane(offset & 1)[cell];
}

void Display::textWrite(uint16_t offset, uint8_t value) {
  const std::size_t cell = offset >> 1;
  if (cell >= kTextCells) return;
  if (std::as_const(ega_).plane(offset & 1)[cell] == value) return;
  ega_.plane(offset & 1)[cell] = value;
}

void Display::setTextFont(const uint8_t* glyphs8x14) {
  if (glyphs8x14 == nullptr) return;
  text_font_.assign(glyphs8x14, glyphs8x14 + kGlyphBytes);
  ++state_changes_;
}

}  // namespace zelvoria
