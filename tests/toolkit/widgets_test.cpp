// The bevelled widgets: small pictures worked out by hand from the drawing
// order, the corner pixels that order decides, and what each leaves alone.
#include <gtest/gtest.h>

#include "toolkit/widgets.h"
#include "toolkit_test_support.h"

namespace zelvoria::toolkit_test {
namespace {

// BevelFrame (2, 2)-(9, 8) drawn at an offset of (x, y): '0' the black
// outline, 'a' colour A, 'b' colour B; the three-by-three inside is 'f'.
std::vector<std::string> bevelPicture(char inside) {
  std::string middle = ".0aa...bbb0.";
  for (int i = 4; i <= 6; ++i) middle[static_cast<std::size_t>(i)] = inside;
  return {
      "............", ".0000000000.", ".0bbbbbbbb0.", ".0abbbbbbb0.", middle,         middle,
      middle,         ".0aaaaaabb0.", ".0aaaaaaab0.", ".0000000000.", "............",
  };
}

TEST_F(ToolkitScreen, BevelFrameSmallPicture) {
  const Page before = patterned();
  draw_.SetToolkitPage(0);
  BevelFrame(draw_, 13 + 2, 40 + 2, 13 + 9, 40 + 8, 1, 2);
  expectPicture(before, 13, 40, bevelPicture('.'), {{'0', 0}, {'a', 1}, {'b', 2}});
  EXPECT_TRUE(ega().registersAtDefault());
}

TEST_F(ToolkitScreen, BevelPanelSmallPicture) {
  const Page before = patterned();
  BevelPanel(draw_, 13 + 2, 40 + 2, 13 + 9, 40 + 8, 1, 2, 5);
  expectPicture(before, 13, 40, bevelPicture('f'), {{'0', 0}, {'a', 1}, {'b', 2}, {'f', 5}});
}

TEST_F(ToolkitScreen, BevelFrameCornerJoints) {
  Page background;
  background.fill(0, 0, 639, 349, 6);
  load(background);
  BevelFrame(draw_, 10, 10, 20, 20, 8, 15);
  struct Expected {
    int x, y, colour;
  };
  const Page now = page();
  for (const Expected e :
       {Expected{11, 10, 15}, Expected{10, 11, 8}, Expected{20, 20, 15}, Expected{19, 20, 8},
        Expected{9, 9, 0}, Expected{10, 10, 15}, Expected{11, 11, 15}, Expected{19, 19, 15},
        Expected{18, 19, 8}, Expected{21, 21, 0}, Expected{12, 12, 6}, Expected{17, 17, 6}}) {
    EXPECT_EQ(now.at(e.x, e.y), e.colour) << "pixel (" << e.x << "," << e.y << ")";
  }
}

// Pressing a button redraws it with the edge colours exchanged: the inside
// stays the fill, and only edge pixels change.
TEST_F(ToolkitScreen, BevelPanelWithColoursExchangedChangesOnlyTheEdges) {
  constexpr int x1 = 522, y1 = 46, x2 = 590, y2 = 66;
  patterned();
  BevelPanel(draw_, x1, y1, x2, y2, 8, 15, 7);
  const Page raised = page();
  BevelPanel(draw_, x1, y1, x2, y2, 15, 8, 7);
  const Page pressed = page();
  int changed = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool inside = x >= x1 + 2 && x <= x2 - 3 && y >= y1 + 2 && y <= y2 - 2;
      if (inside) {
        ASSERT_EQ(pressed.at(x, y), 7) << x << "," << y;
      } else if (raised.at(x, y) != pressed.at(x, y)) {
        ++changed;
        ASSERT_TRUE(x >= x1 && x <= x2 && y >= y1 && y <= y2) << x << "," << y;
      }
    }
  }
  EXPECT_GT(changed, 0);
}

// WindowFrame (4, 4)-(7, 6) at an offset: 'W' white, 'D' dark grey, 'f' the
// fill; the diagonal corner pixels end up dark grey.
const std::vector<std::string> kWindowPicture = {
    "............", ".DWWWWWWWWW.", ".DDWWWWWWWW.", ".DDDWWWWWWW.", ".DDDffffWWW.", ".DDDffffWWW.",
    ".DDDffffWWW.", ".DDDDDDDDWW.", ".DDDDDDDDDW.", ".DDDDDDDDDD.", "............",
};

TEST_F(ToolkitScreen, WindowFrameSmallPicture) {
  const Page before = patterned();
  WindowFrame(draw_, 30 + 4, 60 + 4, 30 + 7, 60 + 6, 1);
  expectPicture(before, 30, 60, kWindowPicture, {{'W', 15}, {'D', 8}, {'f', 1}});
  EXPECT_TRUE(ega().registersAtDefault());
}

TEST_F(ToolkitScreen, WindowFrameWithoutFillKeepsTheInside) {
  const Page before = patterned();
  WindowFrame(draw_, 30 + 4, 60 + 4, 30 + 7, 60 + 6, -1);
  std::vector<std::string> frame_only = kWindowPicture;
  for (auto& row : frame_only) {
    for (char& c : row) {
      if (c == 'f') c = '.';
    }
  }
  expectPicture(before, 30, 60, frame_only, {{'W', 15}, {'D', 8}});
}

class FramedWellTest : public ToolkitScreen {
 protected:
  static constexpr int x1 = 100, y1 = 50, x2 = 160, y2 = 90;
  // The inner area that the fill paints.
  static bool inner(int x, int y) {
    return x >= x1 + 8 && x <= x2 - 8 && y >= y1 + 7 && y <= y2 - 7;
  }
};

TEST_F(FramedWellTest, EdgesRingAndInnerAreaHaveTheirColours) {
  struct Expected {
    const char* what;
    int x, y, colour;
  };
  patterned();
  FramedWell(draw_, x1, y1, x2, y2, 7, 4, 0, 0, WellOutline::kDarkGrey);
  const Page now = page();
  for (const Expected e : {
           Expected{"outline top left", x1 - 1, y1 - 1, 8},
           Expected{"outline bottom right", x2 + 1, y2 + 1, 8},
           Expected{"outer top", x1, y1, 15},
           Expected{"outer top right", x2, y1, 15},
           Expected{"outer right foot", x2, y2, 15},
           Expected{"outer left", x1, y1 + 1, 4},
           Expected{"outer bottom", x2 - 1, y2, 4},
           Expected{"ring", x1 + 3, y1 + 3, 7},
           Expected{"ring right column", x2 - 1, 70, 7},
           Expected{"ring under the inner area", 130, y2 - 1, 7},
           Expected{"inner top edge", x1 + 7, y1 + 6, 8},
           Expected{"inner top edge end", x2 - 7, y1 + 6, 8},
           Expected{"inner right edge", x2 - 7, y2 - 6, 8},
           Expected{"inner bottom edge", x2 - 8, y2 - 6, 15},
           Expected{"inner left edge", x1 + 7, y1 + 7, 15},
           Expected{"inner left foot", x1 + 7, y2 - 6, 15},
           Expected{"inner area", x1 + 8, y1 + 7, 7},
           Expected{"inner area corner", x2 - 8, y2 - 7, 7},
       }) {
    EXPECT_EQ(now.at(e.x, e.y), e.colour) << e.what << " (" << e.x << "," << e.y << ")";
  }
  EXPECT_TRUE(ega().registersAtDefault());
}

// The inner top and right edges are black on a dark-grey fill, where dark
// grey would not show, and dark grey on any other fill.
TEST_F(FramedWellTest, InnerTopAndRightEdgesFollowTheFill) {
  struct Case {
    int fill, edge;
  };
  for (const Case c : {Case{8, 0}, Case{7, 8}, Case{0, 8}, Case{15, 8}}) {
    SCOPED_TRACE(testing::Message() << "fill " << c.fill);
    FramedWell(draw_, x1, y1, x2, y2, c.fill, 4, 0, 0, WellOutline::kBlack);
    const Page now = page();
    for (int x = x1 + 7; x <= x2 - 7; ++x) ASSERT_EQ(now.at(x, y1 + 6), c.edge) << "x " << x;
    for (int y = y1 + 7; y <= y2 - 6; ++y) ASSERT_EQ(now.at(x2 - 7, y), c.edge) << "y " << y;
    EXPECT_EQ(now.at(x1 + 20, y1 + 20), c.fill);
  }
}

TEST_F(FramedWellTest, NoFillFlagLeavesTheInnerAreaAndDrawsTheRest) {
  const Page before = patterned();
  FramedWell(draw_, x1, y1, x2, y2, 7, 0, 0, 1, WellOutline::kDarkGrey);
  const Page unfilled = page();
  FramedWell(draw_, x1, y1, x2, y2, 7, 0, 0, 0, WellOutline::kDarkGrey);
  const Page filled = page();
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (inner(x, y)) {
        ASSERT_EQ(unfilled.at(x, y), before.at(x, y)) << x << "," << y;
        ASSERT_EQ(filled.at(x, y), 7) << x << "," << y;
      } else {
        ASSERT_EQ(unfilled.at(x, y), filled.at(x, y)) << x << "," << y;
      }
    }
  }
}

// The calendar's copy outlines in dark grey, the others in black; the
// ignored value changes nothing; apart from that the copies are the same.
TEST_F(FramedWellTest, CopiesDifferOnlyInTheOutline) {
  patterned();
  FramedWell(draw_, x1, y1, x2, y2, 7, 8, 0, 0, WellOutline::kDarkGrey);
  const Page dark = page();
  FramedWell(draw_, x1, y1, x2, y2, 7, 8, 12345, 0, WellOutline::kBlack);
  const Page black = page();
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool on_outline = (x == x1 - 1 || x == x2 + 1) && y >= y1 - 1 && y <= y2 + 1;
      const bool on_outline_row = (y == y1 - 1 || y == y2 + 1) && x >= x1 - 1 && x <= x2 + 1;
      if (on_outline || on_outline_row) {
        ASSERT_EQ(dark.at(x, y), 8) << x << "," << y;
        ASSERT_EQ(black.at(x, y), 0) << x << "," << y;
      } else {
        ASSERT_EQ(dark.at(x, y), black.at(x, y)) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace zelvoria::toolkit_test
