// PlaneLine: which pixels a line lights, worked out by hand for short lines
// and from the stepping rule for long ones, read back from display memory.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "toolkit_test_support.h"

namespace zelvoria::toolkit_test {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// Every pixel that differs from `before`.
Pixels changed(const Page& before, const Page& after) {
  Pixels result;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (before.at(x, y) != after.at(x, y)) result.insert({x, y});
    }
  }
  return result;
}

struct HandLine {
  const char* name;
  int x1, y1, x2, y2;
  std::vector<std::pair<int, int>> pixels;
  friend void PrintTo(const HandLine& c, std::ostream* os) { *os << c.name; }
};

class PlaneLineByHand : public ToolkitScreen, public ::testing::WithParamInterface<HandLine> {};

// The lines sit at (6, 20), so most of them cross the byte boundary at x 8.
TEST_P(PlaneLineByHand, LightsThesePixelsInBothArgumentOrders) {
  const HandLine& line = GetParam();
  constexpr int kX = 6, kY = 20;
  Pixels expected;
  for (const auto& [x, y] : line.pixels) expected.insert({kX + x, kY + y});
  for (const bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "second point first" : "first point first");
    setVideoMode(0x10);
    const Page before = page();
    if (swapped) {
      draw_.PlaneLine(kX + line.x2, kY + line.y2, kX + line.x1, kY + line.y1, 13);
    } else {
      draw_.PlaneLine(kX + line.x1, kY + line.y1, kX + line.x2, kY + line.y2, 13);
    }
    const Page after = page();
    EXPECT_EQ(changed(before, after), expected);
    for (const auto& [x, y] : expected) EXPECT_EQ(after.at(x, y), 13);
    EXPECT_TRUE(ega().registersAtDefault());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlaneLineByHand,
    ::testing::Values(
        HandLine{"BothPointsEqual", 3, 3, 3, 3, {{3, 3}}},
        HandLine{"Horizontal",
                 12,
                 4,
                 0,
                 4,
                 {{0, 4},
                  {1, 4},
                  {2, 4},
                  {3, 4},
                  {4, 4},
                  {5, 4},
                  {6, 4},
                  {7, 4},
                  {8, 4},
                  {9, 4},
                  {10, 4},
                  {11, 4},
                  {12, 4}}},
        HandLine{"Vertical", 7, 9, 7, 3, {{7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}, {7, 8}, {7, 9}}},
        HandLine{"XMajorDown", 0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        HandLine{"XMajorUp", 0, 2, 5, 0, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}, {5, 0}}},
        // From the right end the middle pixel would be (2, 0).
        HandLine{"StartsAtTheLeftEnd", 4, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        HandLine{"YMajor", 0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        HandLine{"YMajorUp", 0, 5, 2, 0, {{0, 5}, {0, 4}, {1, 3}, {1, 2}, {2, 1}, {2, 0}}},
        HandLine{"ExactDiagonal", 3, 3, 0, 0, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        HandLine{"ShallowAcrossBytes", 0, 0, 20, 1, {{0, 0},  {1, 0},  {2, 0},  {3, 0},  {4, 0},
                                                     {5, 0},  {6, 0},  {7, 0},  {8, 0},  {9, 0},
                                                     {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1},
                                                     {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1},
                                                     {20, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The stepping rule, pixel by pixel from the left end.
Pixels bresenhamFromLeft(int x1, int y1, int x2, int y2) {
  if (!(x1 < x2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  Pixels pixels;
  const int dx = x2 - x1, dy = std::abs(y2 - y1), step = y2 >= y1 ? 1 : -1;
  int x = x1, y = y1;
  if (dx > dy) {
    for (int i = 0, e = 2 * dy - dx; i <= dx; ++i, ++x) {
      pixels.insert({x, y});
      if (e >= 0) {
        y += step;
        e += 2 * dy - 2 * dx;
      } else {
        e += 2 * dy;
      }
    }
  } else {
    for (int i = 0, e = 2 * dx - dy; i <= dy; ++i, y += step) {
      pixels.insert({x, y});
      if (e >= 0) {
        ++x;
        e += 2 * dx - 2 * dy;
      } else {
        e += 2 * dx;
      }
    }
  }
  return pixels;
}

TEST_F(ToolkitScreen, PlaneLineLongLinesOverABackgroundTouchOnlyTheirPixels) {
  struct Line {
    int x1, y1, x2, y2;
  };
  for (const Line l :
       {Line{0, 0, 639, 349}, Line{639, 0, 0, 349}, Line{3, 100, 630, 117}, Line{630, 117, 3, 101},
        Line{5, 2, 40, 340}, Line{101, 349, 99, 0}, Line{0, 200, 639, 200}, Line{17, 349, 17, 0}}) {
    SCOPED_TRACE(testing::Message() << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2);
    Page expected = patterned();
    draw_.PlaneLine(l.x1, l.y1, l.x2, l.y2, 6);
    for (const auto& [x, y] : bresenhamFromLeft(l.x1, l.y1, l.x2, l.y2)) expected.set(x, y, 6);
    const Page actual = page();
    EXPECT_TRUE(actual == expected) << differences(actual, expected);
  }
}

TEST_F(ToolkitScreen, PlaneLineSymmetricDiagonal) {
  draw_.PlaneLine(10, 10, 0, 0, 15);
  const Page backward = page();
  setVideoMode(0x10);
  draw_.PlaneLine(0, 0, 10, 10, 15);
  EXPECT_TRUE(page() == backward);
}

// Off-screen pixels are dropped; they never wrap onto the next row.
TEST_F(ToolkitScreen, PlaneLinePartlyOffTheScreenDrawsOnlyItsOnScreenPixels) {
  struct Line {
    int x1, y1, x2, y2;
  };
  for (const Line l : {Line{630, 5, 650, 5}, Line{-20, -5, 20, 15}, Line{600, 340, 700, 360},
                       Line{-3, 40, -3, 60}, Line{620, 100, 660, 101}}) {
    SCOPED_TRACE(testing::Message() << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2);
    Page expected = patterned();
    draw_.PlaneLine(l.x1, l.y1, l.x2, l.y2, 12);
    for (const auto& [x, y] : bresenhamFromLeft(l.x1, l.y1, l.x2, l.y2)) expected.set(x, y, 12);
    const Page actual = page();
    EXPECT_TRUE(actual == expected) << differences(actual, expected);
  }
}

}  // namespace
}  // namespace zelvoria::toolkit_test
