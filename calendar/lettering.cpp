#include "calendar/lettering.h"

#include "platform/registers.h"
#include "platform/video/display.h"

namespace zelvoria {

namespace {

constexpr int kGlyphRows = 14;  // the 8x14 set serves sizes 14 and 28
constexpr int kCalendarScreenMode = 9;

struct GlyphTable {
  uint16_t segment = 0;
  uint16_t offset = 0;
};

// The 8x14 ROM set, located through the video BIOS character-set service.
GlyphTable Glyphs8x14(Machine& machine) {
  Registers regs;
  regs.ax = 0x1130;
  regs.bx = 0x0200;  // BH 2: the 8x14 set
  machine.interrupt(0x10, regs);
  return {regs.es, regs.bp};
}

// Sets the pixels left .. right whose bits, taken from bit 15 of `pattern`
// downwards, are 1; the others keep their colour.
void PatternLine(Display& display, int left, int right, int y, uint16_t pattern, int colour) {
  for (int x = left, bit = 15; x <= right && bit >= 0; ++x, --bit) {
    if (pattern & (1u << bit)) display.pset(x, y, colour);
  }
}

void DrawGlyph(Display& display, const uint8_t (&rows)[kGlyphRows], LetteringParams& params) {
  const int y = params.y;
  for (int t = 0; t < kGlyphRows; ++t) {
    const int x = params.x;
    const int k = t / params.slant_step;
    const auto pattern = static_cast<uint16_t>(rows[t] << 7);
    if (rows[t] != 0) {
      if (params.size == 14) {
        if (params.shadow != 0) PatternLine(display, x - k - 1, x + 6 - k, y + 2 + t, pattern, 0);
        PatternLine(display, x - k, x + 7 - k, y + 1 + t, pattern, params.colour);
      } else {
        if (params.shadow != 0) {
          PatternLine(display, x - k + 2, x + 9, y + 2 * t + 2, pattern, 0);
          PatternLine(display, x - k + 2, x + 10, y + 2 * t + 3, pattern, 0);
        }
        PatternLine(display, x - k, x + 7, y + 2 * t, pattern, params.colour);
        PatternLine(display, x - k, x + 8, y + 2 * t + 1, pattern, params.colour);
      }
    }
    // The lower half of the glyph is shifted back by the slant, so moving
    // the start one pixel right keeps its columns in line with the top.
    if (t == 6 && params.vertical_step == 0) ++params.x;
  }
}

}  // namespace

void Lettering(Machine& machine, std::string_view text, LetteringParams& params) {
  if (params.slant_step == 0) params.slant_step = 7;
  if (params.font_number == 0) params.font_number = 1;
  if (params.screen_mode == kCalendarScreenMode) {
    if (params.size == 16) params.size = 14;
    if (params.size == 32) params.size = 28;
  }
  // Only the two sizes of the 8x14 set are drawn.
  if (params.size != 14 && params.size != 28) return;

  const GlyphTable table = Glyphs8x14(machine);
  Display& display = machine.display();
  for (const char c : text) {
    uint8_t rows[kGlyphRows];
    const int base = static_cast<uint8_t>(c) * kGlyphRows;
    for (int t = 0; t < kGlyphRows; ++t) {
      rows[t] = machine.peek(table.segment, static_cast<uint16_t>(table.offset + base + t));
    }
    DrawGlyph(display, rows, params);
    params.x = static_cast<int16_t>(params.x + params.advance);
    params.y = static_cast<int16_t>(params.y + params.vertical_step);
  }
  params.x = static_cast<int16_t>(params.x + kGlyphRows / 4 - 1 + params.advance - 1);
}

}  // namespace zelvoria
