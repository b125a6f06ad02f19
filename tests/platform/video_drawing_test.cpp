// Points, lines and boxes: exact pixels, and clipping at every edge with no
// wrap into the next row or the other page.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/video/display.h"
#include "tests/platform/video_test_support.h"

namespace zelvoria {
namespace {

using video_test::graphicsDisplay;
using video_test::litPixels;
using video_test::PixelSet;

TEST(DisplayPoint, EveryColourRoundTripsAtEveryBitPosition) {
  Display display = graphicsDisplay();
  for (int colour = 0; colour < 16; ++colour) {
    for (int x = 8; x < 16; ++x) {
      display.pset(x, colour, colour);
      ASSERT_EQ(display.point(x, colour), colour) << x;
    }
  }
  display.pset(100, 100, 0x1C);  // colours are taken modulo 16
  EXPECT_EQ(display.point(100, 100), 12);
  EXPECT_EQ(display.point(99, 100), 0);
  EXPECT_EQ(display.point(101, 100), 0);
}

TEST(DisplayPoint, OffScreenReadsMinusOne) {
  Display display = graphicsDisplay();
  for (auto [x, y] : {std::pair{-1, 0}, {640, 0}, {0, -1}, {0, 350}}) {
    EXPECT_EQ(display.point(x, y), -1) << x << "," << y;
  }
  Display text;
  EXPECT_EQ(text.point(0, 0), -1);
}

struct LineCase {
  std::string name;
  int x1, y1, x2, y2;
  PixelSet expected;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class DisplayLine : public testing::TestWithParam<LineCase> {};

TEST_P(DisplayLine, LightsExactlyThesePixelsInBothDirections) {
  const LineCase& c = GetParam();
  Display forward = graphicsDisplay();
  forward.line(c.x1, c.y1, c.x2, c.y2, 14);
  EXPECT_EQ(litPixels(forward), c.expected);
  Display backward = graphicsDisplay();
  backward.line(c.x2, c.y2, c.x1, c.y1, 14);
  EXPECT_EQ(litPixels(backward), c.expected);
  for (const auto& [x, y] : c.expected) EXPECT_EQ(forward.point(x, y), 14);
}

PixelSet row(int y, int x_from, int x_to) {
  PixelSet s;
  for (int x = x_from; x <= x_to; ++x) s.insert({x, y});
  return s;
}

PixelSet column(int x, int y_from, int y_to) {
  PixelSet s;
  for (int y = y_from; y <= y_to; ++y) s.insert({x, y});
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Bresenham, DisplayLine,
    testing::Values(
        LineCase{"OnePoint", 7, 7, 7, 7, {{7, 7}}},
        LineCase{"Horizontal", 3, 9, 12, 9, row(9, 3, 12)},
        LineCase{"Vertical", 4, 8, 4, 2, column(4, 2, 8)},
        LineCase{"XMajorDown", 0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        LineCase{"XMajorUp", 0, 5, 5, 3, {{0, 5}, {1, 5}, {2, 4}, {3, 4}, {4, 3}, {5, 3}}},
        LineCase{"YMajor", 0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        // An error of exactly 0 steps the minor axis.
        LineCase{"XMajorTie", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        LineCase{"YMajorTie", 0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}},
        LineCase{"Diagonal", 0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        LineCase{"WholeRow", 0, 349, 639, 349, row(349, 0, 639)},
        // Clipped lines light the on-screen part of the unclipped line.
        LineCase{"ClippedLeft", -5, 10, 5, 10, row(10, 0, 5)},
        LineCase{"ClippedRight", 635, 20, 650, 20, row(20, 635, 639)},
        LineCase{"ClippedTop", 30, -4, 30, 2, column(30, 0, 2)},
        LineCase{"ClippedBottom", 31, 346, 31, 360, column(31, 346, 349)},
        LineCase{"ClippedDiagonalCorner", -3, -3, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        LineCase{
            "ClippedXMajorLeft", -5, 0, 5, 2, {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}}},
        LineCase{"EntirelyOff", -10, -10, -1, 400, {}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(DisplayBox, OutlineHasCornersAndEmptyInside) {
  Display display = graphicsDisplay();
  display.box(14, 13, 10, 10, 3);
  PixelSet expected = row(10, 10, 14);
  expected.merge(row(13, 10, 14));
  expected.merge(column(10, 10, 13));
  expected.merge(column(14, 10, 13));
  EXPECT_EQ(litPixels(display), expected);
}

TEST(DisplayBox, OutlineBeyondTheRightAndBottomEdges) {
  // Drawn as the slot machine's closing frames are: the right and bottom
  // sides lie off the screen and must simply be missing.
  Display display = graphicsDisplay();
  display.box(0, 0, 650, 350, 12);
  PixelSet expected = row(0, 0, 639);
  expected.merge(column(0, 0, 349));
  EXPECT_EQ(litPixels(display), expected);
}

TEST(DisplayBoxFill, FillsCornersAndNothingBeyond) {
  Display display = graphicsDisplay();
  display.boxFill(17, 6, 5, 3, 9);
  PixelSet expected;
  for (int y = 3; y <= 6; ++y) expected.merge(row(y, 5, 17));
  EXPECT_EQ(litPixels(display), expected);
  EXPECT_EQ(display.point(5, 3), 9);
  EXPECT_EQ(display.point(17, 6), 9);
}

TEST(DisplayBoxFill, ByteEdgesInsideOneByteAndAcrossMany) {
  struct Case {
    int x1, x2;
  };
  for (const Case c :
       {Case{2, 5}, Case{0, 7}, Case{7, 8}, Case{3, 100}, Case{8, 15}, Case{1, 638}}) {
    Display display = graphicsDisplay();
    display.boxFill(c.x1, 40, c.x2, 40, 0x0A);
    EXPECT_EQ(litPixels(display), row(40, c.x1, c.x2)) << c.x1 << ".." << c.x2;
  }
}

TEST(DisplayClipping, FillsStopAtEveryEdgeWithoutWrapping) {
  struct Case {
    std::string name;
    int x1, y1, x2, y2;
    int left, top, right, bottom;  // the expected on-screen rectangle
  };
  const Case cases[] = {
      {"TopLeft", -10, -10, 5, 5, 0, 0, 5, 5},
      {"BottomRight", 630, 340, 700, 400, 630, 340, 639, 349},
      {"RightEdgeNineBeyond", 0, 0, 649, 10, 0, 0, 639, 10},
      {"Everything", -1000, -1000, 1000, 1000, 0, 0, 639, 349},
  };
  for (const Case& c : cases) {
    for (int page : {0, 1}) {
      Display display = graphicsDisplay();
      display.setPages(page, page);
      display.boxFill(c.x1, c.y1, c.x2, c.y2, 15);
      PixelSet expected;
      for (int y = c.top; y <= c.bottom; ++y) expected.merge(row(y, c.left, c.right));
      EXPECT_EQ(litPixels(display), expected) << c.name << " page " << page;
      display.setPages(1 - page, 1 - page);
      EXPECT_TRUE(litPixels(display).empty()) << c.name << " leaked into page " << 1 - page;
    }
  }
}

TEST(DisplayClipping, OffScreenDrawingChangesNoMemory) {
  for (int page : {0, 1}) {
    Display display = graphicsDisplay();
    display.setPages(page, 0);
    const auto before = video_test::snapshot(display);
    for (auto [x, y] : {std::pair{640, 0}, {-1, 1}, {0, 350}, {0, -1}, {639, 350}, {-1, -1}}) {
      display.pset(x, y, 15);
    }
    display.boxFill(-20, 10, -1, 20, 15);
    display.boxFill(640, 0, 700, 349, 15);
    display.boxFill(0, 350, 639, 400, 15);
    display.boxFill(0, -50, 639, -1, 15);
    display.line(-50, 351, 700, 351, 15);
    EXPECT_EQ(video_test::snapshot(display), before) << "page " << page;
  }
}

TEST(DisplayClipping, TextModeDrawsNothing) {
  Display display;
  const auto before = video_test::snapshot(display);
  display.pset(0, 0, 15);
  display.line(0, 0, 100, 100, 15);
  display.boxFill(0, 0, 100, 100, 15);
  display.circle(50, 50, 10, 15);
  display.paint(50, 50, 15, 1);
  EXPECT_EQ(video_test::snapshot(display), before);
}

}  // namespace
}  // namespace zelvoria
