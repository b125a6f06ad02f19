// The Icons command: the panel of designs, a design number into record 1
// of RemrIcon.KVT, numbers above 19 asked again, and 19 switching the
// decorative border with a full redraw.
#include <gtest/gtest.h>

#include <string>

#include "tests/calendar/calendar_script.h"
#include "tests/calendar/screen_text.h"

namespace zelvoria::testing {
namespace {

// Plays scripted keystrokes through a run and judges the outcome by the settings record on the
// test drive, the state and single screen pixels. The scripts start with this prefix, which opens
// the panel, and the tests append what is typed into it. Run() has to come before the checks,
// because it plays the script.
const std::string kIcons = "wait 1\nkey i\nwait 0.5\n";

std::string IconSettings(const DorvaneRun& run) {
  // Eight blanks, the design left-aligned in two places, then the border digit, 0 for on and 1 for
  // off. Design 12 with the border therefore ends in "120", design 7 in "7 0".
  return const_cast<DorvaneRun&>(run).drive().bytes("CALENDAR/REMRICON.KVT").substr(0, 11);
}

TEST(IconsCommandTest, ThePanelShowsTheNumbersAndTheBorderChoice) {
  DorvaneRun run(Script(kIcons));
  run.Run();
  EXPECT_EQ(TextMismatch(run, "Reminder Icons", 292, 81, 7, 0, 8), "");
  EXPECT_EQ(TextMismatch(run, "9.", 302, 230, 14, 7, 8), "");
  EXPECT_EQ(TextMismatch(run, "18.", 354, 230, 14, 7, 8), "");
  EXPECT_EQ(TextMismatch(run, "Borders", 322, 244, 9, 7, 8), "");
  EXPECT_EQ(TextMismatch(run, "Select (1-19)", 297, 276, 15, 7, 8), "");
  EXPECT_EQ(TextMismatch(run, "\xfb", 383, 170, 14, 7, 8), "");
  // Design 2's sheet has a dark-grey edge, design 12's is yellow.
  EXPECT_EQ(run.Pixel(320, 128), 8);
  EXPECT_EQ(run.Pixel(385, 148), 14);
}

TEST(IconsCommandTest, ADesignIsStoredAndTheBorderStaysAsItWas) {
  DorvaneRun run(Script(kIcons + "type 7\nkey enter\nwait 1\n"));
  run.Run();
  EXPECT_EQ(IconSettings(run), "        7 0");
  EXPECT_EQ(run.state().IconStyle, 7);
  EXPECT_EQ(run.Pixel(26, 100), 1);  // the border's outer line
}

TEST(IconsCommandTest, NumbersAboveNineteenAreAskedAgain) {
  // The 12 is typed without a second i key, so it can only be stored if the panel still takes
  // input after refusing 25.
  DorvaneRun run(Script(kIcons + "type 25\nkey enter\nwait 0.3\ntype 12\nkey enter\nwait 1\n"));
  run.Run();
  EXPECT_EQ(IconSettings(run), "        120");
}

TEST(IconsCommandTest, AnEmptyNumberChangesNothing) {
  DorvaneRun run(Script(kIcons + "key enter\nwait 1\n"));
  run.Run();
  EXPECT_EQ(IconSettings(run), "        3 0");
  EXPECT_EQ(TextMismatch(run, "February, 1994", 226, 11, 7, 0, 16), "");
}

TEST(IconsCommandTest, NineteenSwitchesTheBorderOffAndOnWithAFullRedraw) {
  DorvaneRun off(Script(kIcons + "type 19\nkey enter\nwait 1\n"));
  off.Run();
  // Only the last digit changes: 19 is not stored as a design, so 3 stays.
  EXPECT_EQ(IconSettings(off), "        3 1");
  EXPECT_EQ(off.Pixel(26, 100), 0);
  EXPECT_EQ(off.Pixel(100, 349), 0);
  EXPECT_EQ(TextMismatch(off, "February, 1994", 226, 11, 7, 0, 16), "");

  DorvaneRun on(
      Script(kIcons + "type 19\nkey enter\nwait 1\n" + kIcons + "type 19\nkey enter\nwait 1\n"));
  on.Run();
  EXPECT_EQ(IconSettings(on), "        3 0");
  EXPECT_EQ(on.Pixel(26, 100), 1);
  EXPECT_EQ(on.Pixel(100, 349), 1);
}

}  // namespace
}  // namespace zelvoria::testing
