// Circles (an ellipse corrected for the screen's aspect) and flood fill.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/video/display.h"
#include "tests/platform/video_test_support.h"

namespace zelvoria {
namespace {

using video_test::graphicsDisplay;
using video_test::litPixels;
using video_test::PixelSet;

constexpr int kCx = 325;
constexpr int kCy = 158;

TEST(DisplayCircle, RadiusSevenExtentAndSymmetry) {
  Display display = graphicsDisplay();
  display.circle(kCx, kCy, 7, 15);
  const PixelSet lit = litPixels(display);
  ASSERT_FALSE(lit.empty());

  // x radius 7, y radius 7 * 35/48 = 5.1, rounded to 5.
  int min_x = 1000, max_x = -1, min_y = 1000, max_y = -1;
  for (const auto& [x, y] : lit) {
    min_x = std::min(min_x, x);
    max_x = std::max(max_x, x);
    min_y = std::min(min_y, y);
    max_y = std::max(max_y, y);
    EXPECT_TRUE(lit.count({2 * kCx - x, y})) << "mirror in x of " << x << "," << y;
    EXPECT_TRUE(lit.count({x, 2 * kCy - y})) << "mirror in y of " << x << "," << y;
  }
  EXPECT_EQ(min_x, kCx - 7);
  EXPECT_EQ(max_x, kCx + 7);
  EXPECT_EQ(min_y, kCy - 5);
  EXPECT_EQ(max_y, kCy + 5);
  for (auto p : {std::pair{kCx - 7, kCy}, {kCx + 7, kCy}, {kCx, kCy - 5}, {kCx, kCy + 5}}) {
    EXPECT_TRUE(lit.count(p)) << p.first << "," << p.second;
  }
  EXPECT_FALSE(lit.count({kCx, kCy}));
}

TEST(DisplayCircle, IsAClosedOnePixelCurve) {
  for (int r : {1, 2, 7, 20, 100}) {
    Display display = graphicsDisplay();
    display.circle(kCx, kCy, r, 15);
    const PixelSet lit = litPixels(display);
    for (const auto& [x, y] : lit) {
      int neighbours = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx || dy) && lit.count({x + dx, y + dy})) ++neighbours;
        }
      }
      EXPECT_GE(neighbours, 2) << "loose end at " << x << "," << y << " r " << r;
      const bool square =
          lit.count({x + 1, y}) && lit.count({x, y + 1}) && lit.count({x + 1, y + 1});
      EXPECT_FALSE(square) << "2x2 block at " << x << "," << y << " r " << r;
    }
    // Closed: a fill from the centre stays inside.
    if (r > 1) {
      display.paint(kCx, kCy, 4, 15);
      EXPECT_EQ(display.point(kCx, kCy), 4) << r;
      EXPECT_EQ(display.point(0, 0), 0) << "fill escaped, r " << r;
      EXPECT_EQ(display.point(kCx + r + 1, kCy), 0) << r;
    }
  }
}

TEST(DisplayCircle, RadiusZeroIsOnePointAndNegativeNothing) {
  Display display = graphicsDisplay();
  display.circle(10, 10, 0, 6);
  EXPECT_EQ(litPixels(display), (PixelSet{{10, 10}}));
  display.circle(100, 100, -3, 6);
  EXPECT_EQ(litPixels(display).size(), 1u);
}

TEST(DisplayCircle, ClippedAtTheLeftEdgeWithoutWrapping) {
  // The part on the screen is exactly the unclipped circle's part there.
  Display whole = graphicsDisplay();
  whole.circle(322, 100, 7, 15);
  PixelSet expected;
  for (const auto& [x, y] : litPixels(whole)) {
    if (x - 320 >= 0) expected.insert({x - 320, y});
  }
  Display clipped = graphicsDisplay();
  clipped.circle(2, 100, 7, 15);
  EXPECT_EQ(litPixels(clipped), expected);
  EXPECT_LT(expected.size(), litPixels(whole).size());
}

TEST(DisplayPaint, FillsUpToTheBorderOverOtherColours) {
  Display display = graphicsDisplay();
  display.boxFill(0, 0, 639, 349, 1);
  display.box(100, 100, 120, 110, 4);
  display.boxFill(105, 103, 108, 106, 2);  // an island of another colour
  display.line(101, 105, 119, 105, 14);    // already the fill colour
  display.paint(110, 102, 14, 4);
  for (int y = 99; y <= 111; ++y) {
    for (int x = 99; x <= 121; ++x) {
      const bool border = (y == 100 || y == 110 || x == 100 || x == 120) && y >= 100 && y <= 110 &&
                          x >= 100 && x <= 120;
      const bool inside = x > 100 && x < 120 && y > 100 && y < 110;
      const int expected = border ? 4 : inside ? 14 : 1;
      ASSERT_EQ(display.point(x, y), expected) << x << "," << y;
    }
  }
}

TEST(DisplayPaint, FourConnectedSoADiagonalWallHolds) {
  Display display = graphicsDisplay();
  display.line(0, 50, 50, 0, 9);
  display.paint(0, 0, 3, 9);
  EXPECT_EQ(display.point(0, 0), 3);
  EXPECT_EQ(display.point(24, 24), 3);
  EXPECT_EQ(display.point(26, 26), 0);
  EXPECT_EQ(display.point(639, 349), 0);
  EXPECT_EQ(display.point(25, 25), 9);
}

TEST(DisplayPaint, WholeEmptyScreenAndStartsThatDoNothing) {
  Display display = graphicsDisplay();
  display.paint(320, 175, 13, 15);
  EXPECT_TRUE(litPixels(display, 13).empty());

  display.pset(5, 5, 15);
  const auto before = video_test::snapshot(display);
  display.paint(5, 5, 2, 15);    // starts on the border
  display.paint(-1, 5, 2, 15);   // off the screen
  display.paint(5, 350, 2, 15);  // off the screen
  EXPECT_EQ(video_test::snapshot(display), before);
}

TEST(DisplayPaint, StaysOnTheDrawnPage) {
  Display display = graphicsDisplay();
  display.setPages(1, 1);
  display.paint(0, 0, 5, 15);
  EXPECT_TRUE(litPixels(display, 5).empty());
  display.setPages(0, 0);
  EXPECT_TRUE(litPixels(display).empty());
}

}  // namespace
}  // namespace zelvoria
