// The calendar's large lettering, read back from display memory: glyph
// columns and rows, the shadow, double height, and the advance of x.
#include <gtest/gtest.h>

#include <string>

#include "calendar/lettering.h"
#include "platform/video/glyph_sets.h"
#include "tests/toolkit/toolkit_test_support.h"

namespace zelvoria {
namespace {

using toolkit_test::Page;

constexpr int kBackground = 7;

class LetteringTest : public toolkit_test::ToolkitScreen {
 protected:
  LetteringTest() { draw_.PanelBox(0, 0, 639, 349, kBackground, kBackground, 0, 0); }

  static bool GlyphBit(unsigned char c, int row, int bit) {
    if (row < 0 || row >= 14) return false;
    return (glyphs8x14()[static_cast<std::size_t>(c) * 14 + static_cast<std::size_t>(row)] >> bit) &
           1;
  }

  // Size 14 with shadow as the calendar draws its headers: glyph bits 7-1 of
  // row t at start+1 .. start+7 on y+1+t, the shadow one pixel left and one
  // below, overdrawn by the row under it. Each character starts advance + 1
  // pixels after the one before.
  static Page ExpectedSize14(const std::string& text, int x, int y, int advance, int colour,
                             bool shadow) {
    Page page;
    page.fill(0, 0, 639, 349, kBackground);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int start = x + static_cast<int>(i) * (advance + 1);
      const auto c = static_cast<unsigned char>(text[i]);
      for (int t = 0; t < 14; ++t) {
        for (int j = 0; j < 7; ++j) {
          if (shadow && GlyphBit(c, t, 7 - j)) page.set(start + j, y + 2 + t, 0);
        }
        for (int j = 0; j < 7; ++j) {
          if (GlyphBit(c, t, 7 - j)) page.set(start + 1 + j, y + 1 + t, colour);
        }
      }
    }
    return page;
  }

  LetteringParams Params(int x, int y, int size, int colour, int shadow, int advance) {
    LetteringParams params;
    params.x = static_cast<int16_t>(x);
    params.y = static_cast<int16_t>(y);
    params.size = static_cast<int16_t>(size);
    params.colour = static_cast<int16_t>(colour);
    params.shadow = static_cast<int16_t>(shadow);
    params.advance = static_cast<int16_t>(advance);
    params.screen_mode = 9;
    return params;
  }
};

TEST_F(LetteringTest, WeekdayHeaderSunWithItsShadow) {
  LetteringParams params = Params(63, 37, 14, 15, 1, 8);
  Lettering(machine_, "Sun", params);
  const Page now = page();
  EXPECT_EQ(now, ExpectedSize14("Sun", 63, 37, 8, 15, true))
      << toolkit_test::differences(now, ExpectedSize14("Sun", 63, 37, 8, 15, true));

  // Where the glyphs lie: columns 64-70, 73-79, 82-88 and rows 38-51.
  int left = 639, right = 0, top = 349, bottom = 0;
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (now.at(x, y) != 15) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_GE(left, 64);
  EXPECT_LE(right, 88);
  EXPECT_GE(top, 38);
  EXPECT_LE(bottom, 51);
  for (int x : {71, 72, 80, 81}) {
    for (int y = 38; y <= 51; ++y) EXPECT_NE(now.at(x, y), 15) << x << "," << y;
  }
  // Both slant halves of the "S" stay in the same columns, and x ends one
  // empty character step after the text.
  EXPECT_EQ(params.x, 63 + 4 * 9);
  EXPECT_EQ(params.slant_step, 7);
  EXPECT_EQ(params.font_number, 1);
}

TEST_F(LetteringTest, TitleAdvanceSevenAndNoShadowWhenOff) {
  LetteringParams params = Params(524, 16, 14, 14, 1, 7);
  Lettering(machine_, "Calendar", params);
  EXPECT_EQ(page(), ExpectedSize14("Calendar", 524, 16, 7, 14, true));

  draw_.PanelBox(0, 0, 639, 349, kBackground, kBackground, 0, 0);
  params = Params(100, 100, 14, 15, 0, 8);
  Lettering(machine_, "Mon", params);
  EXPECT_EQ(page(), ExpectedSize14("Mon", 100, 100, 8, 15, false));
}

TEST_F(LetteringTest, OnlySetBitsAreDrawnOverAnyBackground) {
  const Page background = patterned();
  LetteringParams params = Params(200, 200, 14, 15, 1, 8);
  Lettering(machine_, "i", params);
  const Page now = page();
  for (int t = 0; t < 14; ++t) {
    for (int j = 0; j < 8; ++j) {
      const int x = 201 + j;
      const int y = 201 + t;
      const bool glyph = j < 7 && GlyphBit('i', t, 7 - j);
      const bool shadow = j < 7 && GlyphBit('i', t - 1, 6 - j);
      const int expected = glyph ? 15 : shadow ? 0 : background.at(x, y);
      EXPECT_EQ(now.at(x, y), expected) << x << "," << y;
    }
  }
}

// The full block (all bits set) shows the exact cell: at size 14 bit 0 is
// never drawn; at size 28 each glyph row takes two screen rows and bit 0
// appears on the lower one (both from glyph row 7 on).
TEST_F(LetteringTest, FullBlockCellAtBothSizes) {
  LetteringParams params = Params(300, 100, 14, 15, 0, 8);
  Lettering(machine_, "\xDB", params);
  LetteringParams big = Params(400, 100, 28, 7, 0, 8);
  Lettering(machine_, "\xDB", big);
  const Page now = page();
  Page expected;
  expected.fill(0, 0, 639, 349, kBackground);
  expected.fill(301, 101, 307, 114, 15);
  for (int t = 0; t < 14; ++t) {
    const int upper_right = t < 7 ? 407 : 408;
    expected.fill(401, 100 + 2 * t, upper_right, 100 + 2 * t, 7);
    expected.fill(401, 101 + 2 * t, 408, 101 + 2 * t, 7);
  }
  EXPECT_EQ(now, expected) << toolkit_test::differences(now, expected);
  EXPECT_EQ(big.x, 400 + 2 * 9);
}

TEST_F(LetteringTest, ScreenModeNineDrawsSize32AsSize28) {
  LetteringParams params = Params(400, 100, 32, 7, 0, 8);
  Lettering(machine_, "\xDB", params);
  EXPECT_EQ(params.size, 28);
  EXPECT_EQ(page().at(408, 127), 7);  // the 28th screen row of the cell
  EXPECT_EQ(page().at(408, 128), kBackground);
}

TEST_F(LetteringTest, SecondCallStartsOneEmptyStepAfterTheFirstText) {
  LetteringParams params = Params(100, 100, 14, 15, 0, 8);
  Lettering(machine_, "ab", params);
  Lettering(machine_, "c", params);
  Page expected = ExpectedSize14("ab c", 100, 100, 8, 15, false);
  EXPECT_EQ(page(), expected);
}

}  // namespace
}  // namespace zelvoria
