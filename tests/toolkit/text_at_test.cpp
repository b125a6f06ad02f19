// TextAt and TextAtCell: glyph cells at any x, transparent colours, the cell
// height of the character set selected last, read back from display memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/video/ega.h"
#include "platform/video/glyph_sets.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/planar_writer.h"
#include "toolkit_test_support.h"

namespace zelvoria::toolkit_test {
namespace {

// Each character's glyph in an 8 x height cell, 8 pixels further right each.
void expectedText(Page& page, std::span<const uint8_t> glyphs, int height, std::string_view text,
                  int x, int y, int foreground, int background) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<uint8_t>(text[i]);
    for (int r = 0; r < height; ++r) {
      const uint8_t bits = glyphs[static_cast<std::size_t>(code * height + r)];
      for (int j = 0; j < 8; ++j) {
        const int colour = (bits & (0x80 >> j)) ? foreground : background;
        if (colour != -1) page.set(x + 8 * static_cast<int>(i) + j, y + r, colour);
      }
    }
  }
}

std::string allCodes() {
  std::string text;
  for (int c = 0; c < 256; ++c) text += static_cast<char>(c);
  return text;
}

struct TextCase {
  const char* name;
  std::string text;
  int x, y, foreground, background;
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class TextAtTest : public ToolkitScreen, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextAtTest, PaintsTheGlyphCellsAndNothingElse) {
  const TextCase& c = GetParam();
  Page expected = patterned();
  draw_.TextAt(c.text, c.x, c.y, c.foreground, c.background);
  expectedText(expected, glyphs8x14(), 14, c.text, c.x, c.y, c.foreground, c.background);
  const Page actual = page();
  EXPECT_TRUE(actual == expected) << differences(actual, expected);
  EXPECT_TRUE(ega().registersAtDefault());
}

INSTANTIATE_TEST_SUITE_P(Texts, TextAtTest,
                         ::testing::Values(
                             // Cells at 3-10, 11-18, 19-26; the pixels between the strokes keep
                             // the background.
                             TextCase{"AtX3TransparentBackground", "Hi!", 3, 50, 14, -1},
                             TextCase{"AtX3Opaque", "Hi!", 3, 80, 14, 1},
                             TextCase{"OnByteBoundary", "Days Left", 16, 100, 7, 0},
                             TextCase{"ShiftedSeven", "Wq", 7, 120, 15, 4},
                             TextCase{"BlackOnLightGrey", "Mw", 9, 130, 0, 7},
                             TextCase{"DarkGreyOnWhite", "Mw", 60, 130, 8, 15},
                             TextCase{"TransparentForeground", "Mw", 1, 140, -1, 4},
                             TextCase{"ForegroundSameAsBackground", "XX", 30, 160, 5, 5},
                             TextCase{"ControlCodesAreGlyphs",
                                      std::string("\x00\x07\x09\x0A\x0D\x1B\xFF", 7), 2, 180, 10,
                                      8},
                             TextCase{"EveryCode", allCodes(), 0, 200, 11, 2},
                             TextCase{"LeftOfTheScreen", "ABC", -13, 220, 12, 3},
                             TextCase{"RightOfTheScreen", "ABC", 630, 240, 12, 3},
                             TextCase{"AboveTheScreen", "ABC", 40, -6, 12, 3},
                             TextCase{"BelowTheScreen", "ABC", 40, 343, 12, 3},
                             TextCase{"ColoursUseTheLowFourBits", "Z", 50, 260, 0x1E, 0x21}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every pair of colours, each pair in a place of its own on one page.
TEST_F(ToolkitScreen, TextAtPaintsEveryPairOfColours) {
  Page expected = patterned();
  for (int fg = 0; fg < 16; ++fg) {
    for (int bg = 0; bg < 16; ++bg) {
      const int x = 3 + 40 * bg, y = 3 + 21 * fg;
      draw_.TextAt("A#", x, y, fg, bg);
      expectedText(expected, glyphs8x14(), 14, "A#", x, y, fg, bg);
      ASSERT_TRUE(ega().registersAtDefault()) << fg << " on " << bg;
    }
  }
  const Page actual = page();
  EXPECT_TRUE(actual == expected) << differences(actual, expected);
}

TEST_F(ToolkitScreen, TextAtDrawsNothingForEmptyTextOrTwoTransparentColours) {
  const Page before = patterned();
  draw_.TextAt("", 10, 10, 15, 1);
  draw_.TextAt("Hello", 10, 10, -1, -1);
  EXPECT_TRUE(page() == before);
  EXPECT_TRUE(ega().registersAtDefault());
}

struct FontCase {
  const char* name;
  void (*select)(Machine&);
  int height;
  std::span<const uint8_t> (*glyphs)();
  friend void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }
};

class TextAtFontTest : public ToolkitScreen, public ::testing::WithParamInterface<FontCase> {};

TEST_P(TextAtFontTest, CellsAreAsHighAsTheSelectedSet) {
  const FontCase& c = GetParam();
  Page expected = patterned();
  c.select(machine_);
  draw_.TextAt("Ag\xDB", 9, 30, 10, 1);
  expectedText(expected, c.glyphs(), c.height, "Ag\xDB", 9, 30, 10, 1);
  const Page actual = page();
  EXPECT_TRUE(actual == expected) << differences(actual, expected);
  // The full block shows the cell height directly.
  EXPECT_EQ(actual.at(25, 30 + c.height - 1), 10);
  EXPECT_EQ(actual.at(25, 30 + c.height), expected.at(25, 30 + c.height));
}

INSTANTIATE_TEST_SUITE_P(Fonts, TextAtFontTest,
                         ::testing::Values(FontCase{"Font8", Font8, 8, glyphs8x8},
                                           FontCase{"Font14", Font14, 14, glyphs8x14},
                                           FontCase{"Font16", Font16, 16, glyphs8x16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolkitScreen, TextAtCellPlacesTheTextByRowAndColumnOfTheCurrentCells) {
  struct Case {
    void (*select)(Machine&);
    int row, column, x, y;
  };
  for (const Case c :
       {Case{Font14, 1, 1, 0, 0}, Case{Font14, 3, 5, 32, 28}, Case{Font8, 3, 5, 32, 16},
        Case{Font16, 3, 5, 32, 32}, Case{Font8, 43, 80, 632, 336}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column);
    setVideoMode(0x10);
    c.select(machine_);
    draw_.TextAtCell("\xDB", c.row, c.column, 9, -1);
    Page expected;
    expected.fill(c.x, c.y, c.x + 7, c.y + machine_.peek(0x40, 0x85) - 1, 9);
    EXPECT_TRUE(page() == expected) << differences(page(), expected);
  }
}

// The glyphs come through the interrupt 43h vector and the height from
// 0040:0085, wherever they point: here a two-line set in low memory.
TEST_F(ToolkitScreen, TextAtReadsTheGlyphVectorAndCellHeightFromMemory) {
  constexpr uint16_t kTable = 0x300;
  machine_.poke(0, 0x43 * 4, kTable & 0xFF);
  machine_.poke(0, 0x43 * 4 + 1, kTable >> 8);
  machine_.poke(0, 0x43 * 4 + 2, 0);
  machine_.poke(0, 0x43 * 4 + 3, 0);
  machine_.poke(0x40, 0x85, 2);
  machine_.poke(0, kTable + 'A' * 2, 0xF0);
  machine_.poke(0, kTable + 'A' * 2 + 1, 0x0F);
  const Page before = patterned();
  draw_.TextAt("A", 8, 10, 15, 0);
  expectPicture(before, 7, 9,
                {
                    "..........",
                    ".ffff0000.",
                    ".0000ffff.",
                    "..........",
                },
                {{'f', 15}, {'0', 0}});
}

TEST_F(ToolkitScreen, TextAtOnPageOneLeavesPageZero) {
  const Page page0 = patterned();
  Page expected = pattern(7);
  load(expected, 1);
  draw_.SetToolkitPage(1);
  draw_.TextAt("Page", 21, 33, 15, 1);
  expectedText(expected, glyphs8x14(), 14, "Page", 21, 33, 15, 1);
  EXPECT_TRUE(page(1) == expected) << differences(page(1), expected);
  EXPECT_TRUE(page() == page0);
}

// Text painted a byte at a time, row by row, a glyph byte peeked at a time:
// the plain sequence of adapter accesses TextAt must leave the same traces as.
void textByteByByte(Machine& machine, std::string_view text, int x, int y, int foreground,
                    int background) {
  const int height = machine.peek(0x40, 0x85);
  const auto word = [&machine](uint16_t at) {
    return static_cast<uint16_t>(machine.peek(0, at) | machine.peek(0, at + 1) << 8);
  };
  const uint16_t table = word(0x43 * 4), segment = word(0x43 * 4 + 2);
  const int count = static_cast<int>(text.size());
  auto glyph = [&](int k, int r) -> unsigned {
    if (k < 0 || k >= count) return 0;
    const auto code = static_cast<uint8_t>(text[static_cast<std::size_t>(k)]);
    return machine.peek(segment, static_cast<uint16_t>(table + code * height + r));
  };
  const int first_byte = x >> 3, shift = x & 7;
  const int byte_count = count + (shift != 0 ? 1 : 0);
  PlanarWriter writer(machine);
  if (foreground >= 0 && background >= 0) {
    writer.setColours(foreground, background);
  } else {
    writer.setColour(foreground >= 0 ? foreground : background);
  }
  for (int r = 0; r < height; ++r) {
    if (y + r < 0 || y + r >= kScreenHeight) continue;
    for (int k = std::max(0, -first_byte); k < byte_count && first_byte + k < 80; ++k) {
      const auto bits = static_cast<uint8_t>(((glyph(k - 1, r) << 8 | glyph(k, r)) >> shift));
      const unsigned cells = (k >= 1 ? 0xFF00u : 0u) | (k < count ? 0x00FFu : 0u);
      const auto mask = static_cast<uint8_t>(cells >> shift);
      const auto offset = static_cast<uint16_t>((y + r) * 80 + first_byte + k);
      if (foreground >= 0 && background >= 0) {
        writer.paintPattern(offset, bits, mask);
      } else if (foreground >= 0) {
        writer.paint(offset, bits);
      } else {
        writer.paint(offset, static_cast<uint8_t>(~bits & mask));
      }
    }
  }
}

// What a later access could see of the adapter: the four planes, the
// latches, and every register with both index registers.
struct AdapterTraces {
  std::vector<uint8_t> planes;
  std::array<uint8_t, 4> latches{};
  std::vector<uint8_t> registers;
  bool operator==(const AdapterTraces&) const = default;
};

AdapterTraces tracesOf(Ega& ega) {
  AdapterTraces traces;
  for (int p = 0; p < Ega::kPlaneCount; ++p) {
    const uint8_t* plane = static_cast<const Ega&>(ega).plane(p);
    traces.planes.insert(traces.planes.end(), plane, plane + Ega::kPlaneBytes);
    traces.latches[static_cast<std::size_t>(p)] = ega.latch(p);
  }
  traces.registers.push_back(ega.readPort(Ega::kSequencerIndexPort));
  traces.registers.push_back(ega.readPort(Ega::kGraphicsIndexPort));
  const uint8_t sequencer_index = ega.readPort(Ega::kSequencerIndexPort);
  const uint8_t graphics_index = ega.readPort(Ega::kGraphicsIndexPort);
  for (uint8_t index = 0; index < 16; ++index) {
    ega.writePort(Ega::kSequencerIndexPort, index);
    traces.registers.push_back(ega.readPort(Ega::kSequencerDataPort));
    ega.writePort(Ega::kGraphicsIndexPort, index);
    traces.registers.push_back(ega.readPort(Ega::kGraphicsDataPort));
  }
  ega.writePort(Ega::kSequencerIndexPort, sequencer_index);
  ega.writePort(Ega::kGraphicsIndexPort, graphics_index);
  return traces;
}

// TextAt against the byte-by-byte sequence on a twin machine, over colours
// that take one group of planes (plain or inverted), two groups, one colour
// and a transparent one, at byte-aligned, shifted and clipped places.
TEST_F(ToolkitScreen, TextAtLeavesMemoryLatchesAndRegistersAsByteByByteWrites) {
  HeadlessHost twin_host;
  Machine twin(twin_host, MachineConfig{});
  {
    Registers regs;
    regs.ax = 0x10;
    twin.interrupt(0x10, regs);
  }
  patterned();
  const std::vector<uint8_t> background = tracesOf(ega()).planes;
  struct Colours {
    int foreground, background;
  };
  for (const Colours colours : {Colours{4, 7}, Colours{15, 0}, Colours{0, 7}, Colours{1, 2},
                                Colours{5, 5}, Colours{14, -1}, Colours{-1, 4}}) {
    for (const int x : {215, 16, 3, -13, 630}) {
      for (const int y : {125, -6, 343, 400}) {
        SCOPED_TRACE(testing::Message() << colours.foreground << " on " << colours.background
                                        << " at " << x << "," << y);
        for (int p = 0; p < Ega::kPlaneCount; ++p) {
          const uint8_t* plane = background.data() + p * Ega::kPlaneBytes;
          std::copy_n(plane, Ega::kPlaneBytes, ega().plane(p));
          std::copy_n(plane, Ega::kPlaneBytes, twin.display().ega().plane(p));
        }
        // Latches that no read of the text would give.
        machine_.videoRead(0x7FF0);
        twin.videoRead(0x7FF0);
        const uint64_t changes = ega().changeCount();
        draw_.TextAt("Searching File :RMR0214.994", x, y, colours.foreground, colours.background);
        textByteByByte(twin, "Searching File :RMR0214.994", x, y, colours.foreground,
                       colours.background);
        const AdapterTraces text = tracesOf(ega()), bytes = tracesOf(twin.display().ega());
        EXPECT_TRUE(text.planes == bytes.planes);
        EXPECT_EQ(text.latches, bytes.latches);
        EXPECT_EQ(text.registers, bytes.registers);
        const bool visible = y < kScreenHeight && x < kScreenWidth;
        EXPECT_EQ(ega().changeCount() > changes, visible);
      }
    }
  }
}

}  // namespace
}  // namespace zelvoria::toolkit_test
