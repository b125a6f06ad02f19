// TextAt and TextAtCell: glyph cells at any x, transparent colours, the cell
// height of the character set selected last, read back from display memory.
#include <gtest/gtest.h>

#include <ostream>

#include <span>
#include <string>
#include <string_view>

#include "platform/video/glyph_sets.h"
#include "toolkit/fonts_and_speed.h"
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

}  // namespace
}  // namespace zelvoria::toolkit_test
