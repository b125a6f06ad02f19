// TextAt and TextAtCell: strings in the ROM character set selected last,
// read through the interrupt 43h vector with the cell height the BIOS keeps
// at 0040:0085. Each screen byte of a glyph row is painted with one access,
// the glyph bits shifted to any x.
#include <algorithm>
#include <vector>

#include "toolkit/planar_drawing.h"
#include "toolkit/planar_fill.h"
#include "toolkit/planar_writer.h"

namespace zelvoria {

namespace {

constexpr uint16_t kBiosDataSegment = 0x40;
constexpr uint16_t kBiosCharHeight = 0x85;
constexpr uint16_t kGlyphVectorOffset = 0x43 * 4;  // 0000:010C
constexpr int kTransparent = -1;

struct GlyphTable {
  uint16_t segment = 0;
  uint16_t offset = 0;
  int height = 0;
};

GlyphTable currentGlyphTable(const Machine& machine) {
  auto word = [&machine](uint16_t at) {
    return static_cast<uint16_t>(machine.peek(0, at) | (machine.peek(0, at + 1) << 8));
  };
  GlyphTable table;
  table.offset = word(kGlyphVectorOffset);
  table.segment = word(kGlyphVectorOffset + 2);
  table.height = machine.peek(kBiosDataSegment, kBiosCharHeight);
  return table;
}

int charHeight(const Machine& machine) {
  return machine.peek(kBiosDataSegment, kBiosCharHeight);
}

}  // namespace

void PlanarDrawing::TextAt(std::string_view text, int x, int y, int foreground, int background) {
  if (text.empty() || (foreground == kTransparent && background == kTransparent)) return;
  const GlyphTable table = currentGlyphTable(machine_);
  const int height = table.height;
  if (height == 0) return;

  // Glyph rows, character by character.
  const int count = static_cast<int>(text.size());
  std::vector<uint8_t> glyphs(static_cast<std::size_t>(count) * static_cast<std::size_t>(height));
  for (int i = 0; i < count; ++i) {
    const auto code = static_cast<uint8_t>(text[static_cast<std::size_t>(i)]);
    const uint32_t start = table.offset + static_cast<uint32_t>(code) * height;
    machine_.peekBlock(table.segment, static_cast<uint16_t>(start),
                       std::span(glyphs).subspan(static_cast<std::size_t>(i * height),
                                                 static_cast<std::size_t>(height)));
  }

  // Cell k covers screen bytes first_byte + k and, when x is not on a byte
  // boundary, the next one: byte first_byte + k holds the right part of
  // cell k - 1 and the left part of cell k.
  const int first_byte = x >> 3;
  const int shift = x & 7;
  const int byte_count = count + (shift != 0 ? 1 : 0);
  const int k_first = std::max(0, -first_byte);
  const int k_last = std::min(byte_count - 1, kPlanarBytesPerRow - 1 - first_byte);

  // Opaque text paints both colours with one pass of pattern writes; with
  // one colour transparent only its own pixels are painted.
  enum class Pass { kForeground, kBackground };
  auto bitsAt = [&](int k, int r) {
    const unsigned left = k >= 1 ? glyphs[static_cast<std::size_t>((k - 1) * height + r)] : 0;
    const unsigned right = k < count ? glyphs[static_cast<std::size_t>(k * height + r)] : 0;
    return static_cast<uint8_t>((((left << 8) | right) >> shift) & 0xFFu);
  };
  auto cellMaskOf = [&](int k) {
    const unsigned cells = (k >= 1 ? 0xFF00u : 0u) | (k < count ? 0x00FFu : 0u);
    return static_cast<uint8_t>((cells >> shift) & 0xFFu);
  };
  const int r_first = std::max(0, -y);
  const int r_last = std::min(height - 1, kScreenHeight - 1 - y);
  auto offsetOf = [&](int k, int r) {
    return static_cast<uint16_t>(page_offset_ + (y + r) * kPlanarBytesPerRow + first_byte + k);
  };

  PlanarWriter writer(machine_);
  if (foreground != kTransparent && background != kTransparent) {
    // Column by column: each byte is painted once and the bit mask stays
    // for a column, so memory, latches (the last read is the last row's
    // last edge byte) and registers end as row by row.
    writer.setColours(foreground, background);
    if (r_first > r_last) return;
    std::vector<uint8_t> column(static_cast<std::size_t>(r_last - r_first + 1));
    for (int k = k_first; k <= k_last; ++k) {
      for (int r = r_first; r <= r_last; ++r) {
        column[static_cast<std::size_t>(r - r_first)] = bitsAt(k, r);
      }
      writer.paintPatternColumn(offsetOf(k, r_first), column, cellMaskOf(k));
    }
    return;
  }
  auto paintPass = [&](Pass pass) {
    for (int r = r_first; r <= r_last; ++r) {
      for (int k = k_first; k <= k_last; ++k) {
        const uint8_t bits = bitsAt(k, r);
        if (pass == Pass::kForeground) {
          writer.paint(offsetOf(k, r), bits);
        } else {
          writer.paint(offsetOf(k, r), static_cast<uint8_t>(~bits & cellMaskOf(k)));
        }
      }
    }
  };
  if (foreground != kTransparent) {
    writer.setColour(foreground);
    paintPass(Pass::kForeground);
  } else {
    writer.setColour(background);
    paintPass(Pass::kBackground);
  }
}

void PlanarDrawing::TextAtCell(std::string_view text, int row, int column, int foreground,
                               int background) {
  TextAt(text, 8 * (column - 1), charHeight(machine_) * (row - 1), foreground, background);
}

}  // namespace zelvoria
