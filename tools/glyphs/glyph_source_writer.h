// Writes the generated C++ source that defines the three ROM glyph tables
// behind platform/video/glyph_sets.h.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>

namespace zelvoria {

struct GlyphTable {
  std::string_view function_name;  // glyphs8x8, glyphs8x14, glyphs8x16
  int height = 0;
  std::span<const uint8_t> glyphs;  // 256 * height bytes
};

void writeGlyphSource(std::ostream& out, std::span<const GlyphTable> tables);

}  // namespace zelvoria
