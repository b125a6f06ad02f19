// The state around the drawing operations: the toolkit's own page, and the
// adapter registers, which every operation leaves at their defaults.
#include <gtest/gtest.h>

#include "toolkit/fonts_and_speed.h"
#include "toolkit/widgets.h"
#include "toolkit_test_support.h"

namespace zelvoria::toolkit_test {
namespace {

TEST_F(ToolkitScreen, PageOneDrawingLeavesPageZero) {
  const Page page0 = patterned();
  Page expected = page(1);
  draw_.SetToolkitPage(1);
  EXPECT_EQ(draw_.PageOffset(), 32768);
  draw_.PanelBox(20, 30, 100, 40, 3, 9, 2, 2);
  expected.fill(18, 28, 102, 42, 3);
  expected.fill(20, 30, 100, 40, 9);
  EXPECT_TRUE(page(1) == expected) << differences(page(1), expected);
  draw_.PlaneLine(0, 349, 639, 0, 14);
  EXPECT_EQ(page(1).at(0, 349), 14);
  EXPECT_EQ(page(1).at(639, 0), 14);
  EXPECT_TRUE(page() == page0);
}

// The toolkit's page is its own: the machine's drawn or shown page does
// not move it.
TEST_F(ToolkitScreen, ToolkitPageDoesNotFollowTheMachinesPages) {
  machine_.display().setPages(1, 1);
  draw_.PanelBox(0, 0, 7, 0, 0, 5, 0, 0);
  EXPECT_EQ(draw_.PageOffset(), 0);
  EXPECT_EQ(page(0).at(3, 0), 5);
  EXPECT_EQ(page(1).at(3, 0), 0);
}

TEST_F(ToolkitScreen, SetToolkitPageKnowsThePageLayoutOfEachMode) {
  struct Case {
    uint8_t mode;
    int page;
    uint16_t offset;
  };
  for (const Case c : {
           Case{0x10, 1, 32768},
           Case{0x10, 2, 0},
           Case{0x10, 3, 32768},
           Case{0x10, -1, 32768},
           Case{0x0F, 1, 32768},
           Case{0x0D, 3, 24576},
           Case{0x0D, 9, 8192},
           Case{0x0D, 7, 57344},
           Case{0x0E, 3, 49152},
           Case{0x0E, 5, 16384},
           Case{0x11, 1, 0},
           Case{0x12, 7, 0},
       }) {
    SCOPED_TRACE(testing::Message() << "mode " << int{c.mode} << " page " << c.page);
    setVideoMode(c.mode);
    draw_.SetToolkitPage(c.page);
    EXPECT_EQ(draw_.PageOffset(), c.offset);
    draw_.SetToolkitPage(0);
    EXPECT_EQ(draw_.PageOffset(), 0);
  }
}

TEST_F(ToolkitScreen, SetToolkitPageChangesNothingInATextMode) {
  draw_.SetToolkitPage(1);
  setVideoMode(0x03);
  draw_.SetToolkitPage(0);
  EXPECT_EQ(draw_.PageOffset(), 32768);
}

TEST_F(ToolkitScreen, EveryOperationLeavesTheRegistersAtDefault) {
  struct Call {
    const char* name;
    void (*run)(PlanarDrawing&);
  };
  for (const Call call : {
           Call{"PanelBox", [](PlanarDrawing& d) { d.PanelBox(3, 3, 300, 30, 4, 9, 2, 3); }},
           Call{"PlaneLine x major", [](PlanarDrawing& d) { d.PlaneLine(3, 3, 300, 30, 4); }},
           Call{"PlaneLine y major", [](PlanarDrawing& d) { d.PlaneLine(3, 3, 30, 300, 4); }},
           Call{"PlaneLine point", [](PlanarDrawing& d) { d.PlaneLine(5, 5, 5, 5, 4); }},
           Call{"TextAt", [](PlanarDrawing& d) { d.TextAt("Text", 3, 3, 4, 9); }},
           Call{"TextAtCell", [](PlanarDrawing& d) { d.TextAtCell("Text", 2, 2, -1, 9); }},
           Call{"BevelPanel", [](PlanarDrawing& d) { BevelPanel(d, 20, 20, 60, 40, 8, 15, 7); }},
           Call{"FramedWell",
                [](PlanarDrawing& d) {
                  FramedWell(d, 20, 20, 90, 90, 7, 8, 0, 0, WellOutline::kBlack);
                }},
       }) {
    call.run(draw_);
    EXPECT_TRUE(ega().registersAtDefault()) << call.name;
  }
}

// Whatever the caller left in the adapter (one plane enabled, write mode
// 2, XOR, a partial bit mask), the operations paint their own colours.
TEST_F(ToolkitScreen, DrawingDoesNotDependOnTheRegistersTheCallerLeft) {
  auto disturb = [this] {
    machine_.outPort(0x3C4, 2);
    machine_.outPort(0x3C5, 0x01);  // map mask: plane 0 only
    machine_.outPort(0x3CE, 5);
    machine_.outPort(0x3CF, 0x02);  // write mode 2
    machine_.outPort(0x3CE, 3);
    machine_.outPort(0x3CF, 0x18);  // XOR
    machine_.outPort(0x3CE, 8);
    machine_.outPort(0x3CF, 0x0F);  // bit mask
  };
  Page expected = patterned();
  disturb();
  draw_.PanelBox(10, 10, 50, 20, 2, 13, 0, 0);
  expected.fill(10, 10, 50, 20, 13);
  disturb();
  draw_.PlaneLine(60, 10, 100, 10, 6);
  expected.fill(60, 10, 100, 10, 6);
  const Page actual = page();
  EXPECT_TRUE(actual == expected) << differences(actual, expected);
  EXPECT_TRUE(ega().registersAtDefault());
}

}  // namespace
}  // namespace zelvoria::toolkit_test
