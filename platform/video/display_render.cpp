// The picture of the shown page: colour numbers eight pixels at a time
// through a lookup table, and the text screen drawn from its glyphs.
#include <cstring>

#include "platform/video/display.h"
#include "platform/video/pixel_spread.h"

namespace zelvoria {

void Display::render(Frame& frame) const {
  if (graphics()) {
    renderGraphics(frame);
  } else {
    renderText(frame);
  }
  for (std::size_t i = 0; i < palette_.size(); ++i) frame.palette[i] = egaToRgb(palette_[i]);
}

void Display::renderGraphics(Frame& frame) const {
  const std::size_t page = static_cast<std::size_t>(shown_page_) * kGraphicsPageBytes;
  const uint8_t* p0 = ega_.plane(0) + page;
  const uint8_t* p1 = ega_.plane(1) + page;
  const uint8_t* p2 = ega_.plane(2) + page;
  const uint8_t* p3 = ega_.plane(3) + page;
  uint8_t* out = frame.pixels.data();
  for (std::size_t i = 0; i < static_cast<std::size_t>(kBytesPerRow) * kScreenHeight; ++i) {
    const uint64_t eight = kPixelSpread[p0[i]] | kPixelSpread[p1[i]] << 1 |
                           kPixelSpread[p2[i]] << 2 | kPixelSpread[p3[i]] << 3;
    std::memcpy(out + i * 8, &eight, sizeof eight);
  }
}

void Display::renderText(Frame& frame) const {
  const std::size_t page = static_cast<std::size_t>(shown_page_) * (kTextPageBytes / 2);
  const uint8_t* chars = ega_.plane(0) + page;
  const uint8_t* attributes = ega_.plane(1) + page;
  uint8_t* out = frame.pixels.data();
  for (int row = 0; row < kTextRows; ++row) {
    for (int col = 0; col < kTextColumns; ++col) {
      const std::size_t cell = static_cast<std::size_t>(row) * kTextColumns + col;
      const uint8_t attribute = attributes[cell];
      // Bit 7 is the blink bit: blinking characters are shown in their
      // visible phase, over one of the eight dark background colours.
      const uint64_t foreground = repeatByte(attribute & 0x0F);
      const uint64_t background = repeatByte((attribute >> 4) & 0x07);
      const uint8_t* glyph = text_font_.empty()
                                 ? nullptr
                                 : text_font_.data() + std::size_t{chars[cell]} * kTextCharHeight;
      for (int line = 0; line < kTextCharHeight; ++line) {
        const uint64_t mask = kPixelSpread[glyph ? glyph[line] : 0] * 0xFF;
        const uint64_t eight = (foreground & mask) | (background & ~mask);
        const std::size_t y = static_cast<std::size_t>(row) * kTextCharHeight + line;
        std::memcpy(out + y * kScreenWidth + static_cast<std::size_t>(col) * 8, &eight,
                    sizeof eight);
      }
    }
  }
}

}  // namespace zelvoria
