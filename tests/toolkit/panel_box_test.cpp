// PanelBox: fills and frames read back from display memory, on a background
// that every partial byte must keep.
#include <gtest/gtest.h>

#include <ostream>

#include "toolkit_test_support.h"

namespace zelvoria::toolkit_test {
namespace {

struct PanelBoxCase {
  const char* name;
  int x1, y1, x2, y2, edge, fill, frame_h, frame_w;
  friend void PrintTo(const PanelBoxCase& c, std::ostream* os) { *os << c.name; }
};

// The rectangle and bars exactly as stated: fill, then the bars above and
// below (over the corners), then the bars left and right.
void expectedPanelBox(Page& page, const PanelBoxCase& c) {
  if (c.fill >= 0) page.fill(c.x1, c.y1, c.x2, c.y2, c.fill);
  if (c.frame_h != 0) {
    page.fill(c.x1 - c.frame_w, c.y1 - c.frame_h, c.x2 + c.frame_w, c.y1 - 1, c.edge);
    page.fill(c.x1 - c.frame_w, c.y2 + 1, c.x2 + c.frame_w, c.y2 + c.frame_h, c.edge);
  }
  if (c.frame_w != 0) {
    page.fill(c.x1 - c.frame_w, c.y1, c.x1 - 1, c.y2, c.edge);
    page.fill(c.x2 + 1, c.y1, c.x2 + c.frame_w, c.y2, c.edge);
  }
}

class PanelBoxTest : public ToolkitScreen, public ::testing::WithParamInterface<PanelBoxCase> {};

TEST_P(PanelBoxTest, PaintsExactlyTheFillAndFrameBars) {
  const PanelBoxCase& c = GetParam();
  Page expected = patterned();
  const Page page1 = page(1);
  draw_.PanelBox(c.x1, c.y1, c.x2, c.y2, c.edge, c.fill, c.frame_h, c.frame_w);
  expectedPanelBox(expected, c);
  const Page actual = page();
  EXPECT_TRUE(actual == expected) << differences(actual, expected);
  EXPECT_TRUE(page(1) == page1) << "the other page changed";
  EXPECT_TRUE(ega().registersAtDefault());
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PanelBoxTest,
    ::testing::Values(PanelBoxCase{"InsideOneByte", 2, 5, 5, 9, 12, 3, 0, 0},
                      PanelBoxCase{"OneWholeByte", 8, 5, 15, 9, 12, 3, 0, 0},
                      PanelBoxCase{"OnePixel", 17, 3, 17, 3, 12, 9, 0, 0},
                      PanelBoxCase{"AcrossTwoBytesWithOutline", 6, 5, 9, 6, 1, 14, 1, 1},
                      PanelBoxCase{"WideUnalignedThickFrame", 13, 40, 301, 120, 9, 6, 2, 3},
                      PanelBoxCase{"FrameOnly", 100, 100, 200, 150, 4, -1, 3, 5},
                      PanelBoxCase{"BarsAboveAndBelowOnly", 50, 200, 90, 210, 10, 11, 2, 0},
                      PanelBoxCase{"BarsLeftAndRightOnly", 50, 220, 90, 230, 10, -1, 0, 4},
                      PanelBoxCase{"BlackIsAFill", 400, 10, 420, 20, 5, 0, 0, 0},
                      PanelBoxCase{"ColoursUseTheLowFourBits", 300, 300, 310, 305, 0x1F, 0x23, 1,
                                   1},
                      PanelBoxCase{"TopRowsOfTheScreen", 0, 0, 639, 3, 2, 5, 0, 0},
                      PanelBoxCase{"BottomRowsOfTheScreen", 0, 346, 639, 349, 2, 5, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolkitScreen, PanelBoxWithoutFillOrFrameDrawsNothing) {
  const Page before = patterned();
  const Page page1 = page(1);
  draw_.PanelBox(10, 10, 200, 100, 15, -1, 0, 0);
  EXPECT_TRUE(page() == before);
  EXPECT_TRUE(page(1) == page1);
}

TEST_F(ToolkitScreen, PanelBoxSmallPicture) {
  const Page before = patterned();
  draw_.PanelBox(5 + 3, 300 + 2, 5 + 9, 300 + 3, 1, 2, 1, 2);
  expectPicture(before, 5, 300,
                {
                    ".............",
                    ".11111111111.",
                    ".11222222211.",
                    ".11222222211.",
                    ".11111111111.",
                    ".............",
                },
                {{'1', 1}, {'2', 2}});
}

// A frame 7 rows and 7 columns thick around (x1 + 7, y1 + 7)-(x2 - 8, y2 - 7)
// is the ring from (x1, y1) to (x2 - 1, y2): the widgets rely on it.
TEST_F(ToolkitScreen, PanelBoxSevenPixelFrameIsTheRingInsideTheOuterRectangle) {
  struct Rect {
    int x1, y1, x2, y2;
  };
  for (const Rect r : {Rect{13, 20, 101, 60}, Rect{0, 0, 40, 30}, Rect{200, 100, 215, 114},
                       Rect{333, 201, 638, 349}}) {
    SCOPED_TRACE(testing::Message() << r.x1 << "," << r.y1 << "-" << r.x2 << "," << r.y2);
    Page expected = patterned();
    draw_.PanelBox(r.x1 + 7, r.y1 + 7, r.x2 - 8, r.y2 - 7, 7, -1, 7, 7);
    for (int y = r.y1; y <= r.y2; ++y) {
      for (int x = r.x1; x <= r.x2 - 1; ++x) {
        const bool inside = x >= r.x1 + 7 && x <= r.x2 - 8 && y >= r.y1 + 7 && y <= r.y2 - 7;
        if (!inside) expected.set(x, y, 7);
      }
    }
    const Page actual = page();
    EXPECT_TRUE(actual == expected) << differences(actual, expected);
  }
}

// The calendar clears its screen with a right edge of 649: columns up to 639
// are painted, and nothing spills into the start of the next row.
TEST_F(ToolkitScreen, PanelBoxRightEdgePastTheScreenStopsAtColumn639) {
  Page expected = patterned();
  draw_.PanelBox(600, 10, 649, 12, 0, 3, 0, 0);
  expected.fill(600, 10, 639, 12, 3);
  const Page actual = page();
  EXPECT_TRUE(actual == expected) << differences(actual, expected);
}

TEST_F(ToolkitScreen, PanelBoxFullScreenClearWith649PaintsOnlyThisPage) {
  patterned();
  const Page page1 = page(1);
  draw_.PanelBox(0, 0, 649, 349, 0, 1, 0, 0);
  Page all_blue;
  all_blue.fill(0, 0, 639, 349, 1);
  EXPECT_TRUE(page() == all_blue) << differences(page(), all_blue);
  EXPECT_TRUE(page(1) == page1);
}

}  // namespace
}  // namespace zelvoria::toolkit_test
