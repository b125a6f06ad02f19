// The picture handed to the host: graphics pages and the text screen.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/video/display.h"
#include "tests/platform/video_test_support.h"

namespace zelvoria {
namespace {

using video_test::graphicsDisplay;

uint8_t framePixel(const Frame& frame, int x, int y) {
  return frame.pixels[static_cast<std::size_t>(y) * kScreenWidth + x];
}

TEST(DisplayRender, KnownPlanePatternGivesColourNumbers) {
  Display display = graphicsDisplay();
  Ega& ega = display.ega();
  ega.plane(0)[0] = 0x80;
  ega.plane(1)[0] = 0xC0;
  ega.plane(2)[0] = 0xE0;
  ega.plane(3)[0] = 0xF0;
  ega.plane(2)[27999] = 0x01;  // the last pixel of the page: (639, 349)
  ega.plane(0)[28000] = 0xFF;  // beyond the page: never shown
  auto frame = std::make_unique<Frame>();
  frame->pixels.fill(0xEE);
  display.render(*frame);
  const std::array<uint8_t, 8> first_byte = {15, 14, 12, 8, 0, 0, 0, 0};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(framePixel(*frame, x, 0), first_byte[x]) << x;
  EXPECT_EQ(framePixel(*frame, 639, 349), 4);
  EXPECT_EQ(framePixel(*frame, 8, 0), 0);
  EXPECT_EQ(framePixel(*frame, 0, 1), 0);
}

TEST(DisplayRender, MatchesPointForEveryPixelOfTheShownPage) {
  Display display = graphicsDisplay();
  // A pseudo-random fill of page 1, different from page 0.
  uint32_t seed = 12345;
  for (int p = 0; p < Ega::kPlaneCount; ++p) {
    uint8_t* plane = display.ega().plane(p);
    for (std::size_t i = 0; i < Ega::kPlaneBytes; ++i) {
      seed = seed * 1103515245u + 12345u;
      plane[i] = static_cast<uint8_t>(seed >> 16);
    }
  }
  auto frame = std::make_unique<Frame>();
  for (int page : {0, 1}) {
    display.setPages(page, page);
    display.render(*frame);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        ASSERT_EQ(framePixel(*frame, x, y), display.point(x, y)) << x << "," << y << " p" << page;
      }
    }
  }
}

TEST(DisplayRender, ShowsTheShownPageNotTheDrawnOne) {
  Display display = graphicsDisplay();
  display.setPages(1, 0);
  display.boxFill(0, 0, 639, 349, 9);
  auto frame = std::make_unique<Frame>();
  display.render(*frame);
  EXPECT_EQ(framePixel(*frame, 320, 175), 0);
  display.setPages(1, 1);
  display.render(*frame);
  EXPECT_EQ(framePixel(*frame, 320, 175), 9);
}

TEST(DisplayRender, PaletteEntriesAsRgb) {
  Display display = graphicsDisplay();
  display.setPalette(6, 14);
  auto frame = std::make_unique<Frame>();
  display.render(*frame);
  EXPECT_EQ(frame->palette[6], 0xAAAA55u);
  EXPECT_EQ(frame->palette[0], 0x000000u);
  EXPECT_EQ(frame->palette[8], 0x555555u);
  EXPECT_EQ(frame->palette[15], 0xFFFFFFu);
}

// A font in which glyph code c has row r = c XOR (r * 17), so every cell and
// row differs.
std::vector<uint8_t> testFont() {
  std::vector<uint8_t> font(256 * 14);
  for (int c = 0; c < 256; ++c) {
    for (int r = 0; r < 14; ++r) font[c * 14 + r] = static_cast<uint8_t>(c ^ (r * 17));
  }
  return font;
}

TEST(DisplayRender, TextCellsFromGlyphsAndAttributes) {
  Display display;
  const std::vector<uint8_t> font = testFont();
  display.setTextFont(font.data());
  struct Cell {
    int row, col;
    uint8_t ch, attribute;
    uint8_t foreground, background;
  };
  const Cell cells[] = {
      {0, 0, 'A', 0x1E, 14, 1},
      {24, 79, 0xDB, 0x4F, 15, 4},
      {12, 40, 0x03, 0x9A, 10, 1},  // blink bit: background from bits 4-6 only
  };
  for (const Cell& c : cells) {
    const uint16_t offset = static_cast<uint16_t>(2 * (c.row * 80 + c.col));
    display.textWrite(offset, c.ch);
    display.textWrite(offset + 1, c.attribute);
  }
  auto frame = std::make_unique<Frame>();
  display.render(*frame);
  for (const Cell& c : cells) {
    for (int line = 0; line < 14; ++line) {
      const uint8_t bits = font[c.ch * 14 + line];
      for (int px = 0; px < 8; ++px) {
        const uint8_t expected = (bits >> (7 - px)) & 1 ? c.foreground : c.background;
        ASSERT_EQ(framePixel(*frame, c.col * 8 + px, c.row * 14 + line), expected)
            << "cell " << c.row << "," << c.col << " line " << line << " px " << px;
      }
    }
  }
  // A blank cell: the space glyph in light grey on black.
  const uint8_t space_bits = font[' ' * 14 + 3];
  EXPECT_EQ(framePixel(*frame, 8 * 5, 14 * 5 + 3), (space_bits & 0x80) ? 7 : 0);
}

TEST(DisplayRender, TextWithoutFontShowsBackgroundsAndNullFontIsIgnored) {
  Display display;
  display.textWrite(0, 'X');
  display.textWrite(1, 0x2F);
  auto frame = std::make_unique<Frame>();
  display.setTextFont(nullptr);
  display.render(*frame);
  for (int px = 0; px < 8; ++px) EXPECT_EQ(framePixel(*frame, px, 0), 2);
  EXPECT_EQ(framePixel(*frame, 8, 0), 0);

  const std::vector<uint8_t> font = testFont();
  display.setTextFont(font.data());
  display.setTextFont(nullptr);  // keeps the font it has
  display.render(*frame);
  EXPECT_EQ(framePixel(*frame, 0, 0), ('X' & 0x80) ? 15 : 2);
  EXPECT_EQ(framePixel(*frame, 1, 0), ('X' & 0x40) ? 15 : 2);
}

TEST(DisplayRender, TextShowsTheShownPage) {
  Display display;
  const std::vector<uint8_t> font = testFont();
  display.setTextFont(font.data());
  display.textWrite(4096 * 3 + 1, 0x70);  // page 3, first cell: black on grey
  auto frame = std::make_unique<Frame>();
  display.setPages(0, 3);
  display.render(*frame);
  const uint8_t bits = font[' ' * 14];
  for (int px = 0; px < 8; ++px) {
    EXPECT_EQ(framePixel(*frame, px, 0), (bits >> (7 - px)) & 1 ? 0 : 7) << px;
  }
}

}  // namespace
}  // namespace zelvoria
