// What the slot machine draws over and around its pictures, checked on the
// generated files: the reel windows of the background, and the plain edges
// the symbols and the coin need.
#include <gtest/gtest.h>

#include "tests/tools/picture_test_support.h"

namespace zelvoria::picture_test {
namespace {

constexpr std::uint8_t kMagenta = 5;
constexpr std::uint8_t kLightBlue = 9;

// The game draws the background with its top-left pixel at screen (28, 4).
constexpr int kBackgroundX = 28;
constexpr int kBackgroundY = 4;

ColourMap Decoded(const char* file) {
  const PcxFile pcx = ReadPcxStrictly(ReadBytes(PicturesDir() / file));
  EXPECT_EQ(pcx.problem, "") << file;
  return pcx.colours;
}

struct ScreenRect {
  int x1, y1, x2, y2;
};

// The areas the game clears to magenta before it puts a symbol in a window.
constexpr ScreenRect kReelWindows[] = {
    {86, 90, 140, 126},
    {156, 90, 210, 126},
    {228, 90, 282, 126},
};

TEST(SlotsBackground, ReelWindowsAreMagentaExactlyWhereTheGameClearsThem) {
  const ColourMap background = Decoded("corrazo.kvt");
  for (const ScreenRect& window : kReelWindows) {
    SCOPED_TRACE("window at x " + std::to_string(window.x1));
    int inside_other = 0;
    int ring_magenta = 0;
    for (int y = window.y1 - 1; y <= window.y2 + 1; ++y) {
      for (int x = window.x1 - 1; x <= window.x2 + 1; ++x) {
        const bool inside = x >= window.x1 && x <= window.x2 && y >= window.y1 && y <= window.y2;
        const std::uint8_t colour = background.At(x - kBackgroundX, y - kBackgroundY);
        if (inside && colour != kMagenta) ++inside_other;
        if (!inside && colour == kMagenta) ++ring_magenta;
      }
    }
    EXPECT_EQ(inside_other, 0) << "pixels of the window area that are not magenta";
    EXPECT_EQ(ring_magenta, 0) << "magenta pixels on the window's edge: it has no frame there";
  }
}

struct PlainEdgeCase {
  const char* file;
  std::uint8_t background;
};

void PrintTo(const PlainEdgeCase& c, std::ostream* os) {
  *os << c.file;
}

class SlotsSymbol : public ::testing::TestWithParam<PlainEdgeCase> {};

// A symbol fills its whole rectangle, so what shows around the fruit is the
// picture's own background: it must be the colour it is drawn on.
TEST_P(SlotsSymbol, CornersAreTheColourItIsDrawnOn) {
  const ColourMap picture = Decoded(GetParam().file);
  const int right = picture.width - 1;
  const int bottom = picture.height - 1;
  EXPECT_EQ(picture.At(0, 0), GetParam().background);
  EXPECT_EQ(picture.At(right, 0), GetParam().background);
  EXPECT_EQ(picture.At(0, bottom), GetParam().background);
  EXPECT_EQ(picture.At(right, bottom), GetParam().background);
}

INSTANTIATE_TEST_SUITE_P(
    AllSymbols, SlotsSymbol,
    ::testing::Values(PlainEdgeCase{"plum.pcc", kMagenta}, PlainEdgeCase{"Orange.pcc", kMagenta},
                      PlainEdgeCase{"Bar.pcc", kMagenta}, PlainEdgeCase{"Lemon.pcc", kMagenta},
                      PlainEdgeCase{"cherry.pcc", kMagenta}, PlainEdgeCase{"Coin.pcc", kLightBlue}),
    [](const auto& info) {
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

// The third window is one pixel too narrow for the cherry and drops its
// last column.
TEST(SlotsCherry, LastColumnIsPlainMagenta) {
  const ColourMap cherry = Decoded("cherry.pcc");
  for (int y = 0; y < cherry.height; ++y) {
    EXPECT_EQ(cherry.At(cherry.width - 1, y), kMagenta) << "row " << y;
  }
}

// Each step of the coin's slide moves it one pixel right and clears only
// the row above it: the column it leaves stays on the panel.
TEST(SlotsCoin, FirstColumnIsPlainLightBlue) {
  const ColourMap coin = Decoded("Coin.pcc");
  for (int y = 0; y < coin.height; ++y) {
    EXPECT_EQ(coin.At(0, y), kLightBlue) << "row " << y;
  }
}

}  // namespace
}  // namespace zelvoria::picture_test
