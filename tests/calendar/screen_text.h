// Checks a text on a calendar page against the ROM glyphs, pixel by pixel:
// set bits in the text colour, clear bits in the background colour.
#pragma once

#include <string>
#include <string_view>

#include "platform/video/glyph_sets.h"
#include "tests/calendar/dorvane_run.h"

namespace zelvoria::testing {

// "" when (x, y) shows `text` in the 8 x `height` set, else the first pixel
// that differs.
inline std::string TextMismatch(const DorvaneRun& run, std::string_view text, int x, int y,
                                int colour, int background, int height, int page = 0) {
  const std::span<const uint8_t> glyphs = height == 8    ? glyphs8x8()
                                          : height == 14 ? glyphs8x14()
                                                         : glyphs8x16();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    for (int row = 0; row < height; ++row) {
      const uint8_t bits = glyphs[static_cast<std::size_t>(c * height + row)];
      for (int bit = 0; bit < 8; ++bit) {
        const int px = x + 8 * static_cast<int>(i) + bit;
        const int expected = (bits & (0x80 >> bit)) ? colour : background;
        const int actual = run.Pixel(px, y + row, page);
        if (actual != expected) {
          return "'" + std::string(text) + "' at (" + std::to_string(x) + "," + std::to_string(y) +
                 "): pixel (" + std::to_string(px) + "," + std::to_string(y + row) + ") is " +
                 std::to_string(actual) + ", not " + std::to_string(expected);
        }
      }
    }
  }
  return "";
}

}  // namespace zelvoria::testing
