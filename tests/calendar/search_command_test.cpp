// The search over the reminder files: DENT finds "dentist at 9" whatever
// the case, a file is shown once with all its matching lines yellow, files
// come in name order, Esc and Del stop, and the end of the files or an
// empty word returns to the month view as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calendar/calendar_script.h"
#include "tests/calendar/screen_text.h"

namespace zelvoria::testing {
namespace {

std::string ReminderBytes(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += Record(line, 67);
  return Record(out, 16 * 67);
}

const std::string kSearchDent = "wait 1\nkey s\nwait 0.3\ntype DENT\nkey enter\nwait 0.5\n";
const std::string kRepeat = "click 180 16\nwait 0.5\n";

void TwoDays(TestDrive& drive) {
  // Written in reverse name order: the search still goes by name.
  drive.put("CALENDAR/RMR03052.001", ReminderBytes({"", "Dentist again"}));
  drive.put("CALENDAR/RMR02141.994",
            ReminderBytes({"dentist at 9", "bring the card", "ask the DENTIST"}));
}

TEST(SearchCommandTest, TheSearchPanelAsksForTheWordBesideTheKeys) {
  DorvaneRun run(Script("wait 1\nkey s\nwait 0.5\n"));
  run.Run();
  EXPECT_EQ(TextMismatch(run, "SEARCH", 290, 233, 15, 7, 8), "");
  EXPECT_EQ(TextMismatch(run, "Enter All or Partial Word to Search for.", 159, 275, 14, 7, 8), "");
  EXPECT_EQ(TextMismatch(run, "Keys to use", 115, 92, 7, 0, 8), "");
}

TEST(SearchCommandTest, DentFindsTheDentistWithFoundRepeatAndYellowLines) {
  DorvaneSetup setup = Script(kSearchDent, TwoDays);
  setup.month = 3;
  setup.day = 1;
  DorvaneRun run(setup);
  run.Run();
  EXPECT_EQ(TextMismatch(run, "Found", 305, 9, 7, 0, 14), "");
  EXPECT_EQ(TextMismatch(run, "February  14, 1994", 414, 9, 7, 0, 14), "");
  EXPECT_EQ(TextMismatch(run, "Repeat", 156, 13, 8, 7, 8), "");
  // Line 1 is being edited (drawn again dark); line 3 stays yellow, line 2 dark.
  EXPECT_EQ(TextMismatch(run, "bring the card", 50, 57, 8, 7, 8), "");
  EXPECT_EQ(TextMismatch(run, "ask the DENTIST", 50, 77, 14, 7, 8), "");
}

TEST(SearchCommandTest, RepeatGoesOnToTheNextFileInNameOrder) {
  DorvaneRun run(Script(kSearchDent + kRepeat, TwoDays));
  run.Run();
  EXPECT_EQ(TextMismatch(run, "March  5, 2001", 414, 9, 7, 0, 14), "");
  EXPECT_EQ(TextMismatch(run, "Dentist again", 50, 57, 14, 7, 8), "");
}

TEST(SearchCommandTest, AFileIsShownOnceAndTheEndSaysNoneLeft) {
  // The 14th's file matches on two lines; one Repeat ends the files.
  DorvaneRun run(StoppedAt(
      3.5, Script(kSearchDent + kRepeat, [](TestDrive& drive) {
        drive.put("CALENDAR/RMR02141.994", ReminderBytes({"dentist at 9", "ask the DENTIST"}));
      })));
  run.Run();
  EXPECT_EQ(TextMismatch(run, "Searching File : None Left! ", 215, 125, 4, 7, 8), "");
}

TEST(SearchCommandTest, WithoutReminderFilesTheErrorSoundsAndNoneLeftShows) {
  DorvaneRun run(StoppedAt(2.5, Script("wait 1\nkey s\nwait 0.3\ntype x\nkey enter\n")));
  run.Run();
  EXPECT_EQ(TextMismatch(run, "Searching File : None Left! ", 215, 125, 4, 7, 8), "");
  EXPECT_EQ(run.ErrorSounds(), 1);
}

// The shown page as colour numbers, without the clock.
std::vector<int> Screen(const DorvaneRun& run) {
  std::vector<int> pixels;
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (x >= 520 && y >= 294) continue;
      pixels.push_back(run.Pixel(x, y));
    }
  }
  return pixels;
}

TEST(SearchCommandTest, EscOnAHitStopsAndShowsTheMonthAsItWas) {
  DorvaneSetup setup = Script(kSearchDent + "key esc\nwait 1\n", TwoDays);
  setup.month = 3;
  setup.day = 1;
  DorvaneRun run(setup);
  run.Start();
  const std::vector<int> before = Screen(run);
  run.RunBody([&] { CommandLoop(run.state()); });
  EXPECT_EQ(run.state().ShownMonth, 3);
  EXPECT_EQ(run.state().ShownYear, 1994);
  EXPECT_TRUE(Screen(run) == before);
  // Nothing was stored: both files as they were.
  EXPECT_EQ(run.drive().bytes("CALENDAR/RMR02141.994"),
            ReminderBytes({"dentist at 9", "bring the card", "ask the DENTIST"}));
}

TEST(SearchCommandTest, AnEmptyWordReturnsWithoutLookingAtFiles) {
  DorvaneRun run(Script("wait 1\nkey s\nwait 0.3\nkey enter\nwait 1\n", TwoDays));
  run.Start();
  const std::vector<int> before = Screen(run);
  run.RunBody([&] { CommandLoop(run.state()); });
  EXPECT_TRUE(Screen(run) == before);
  EXPECT_EQ(run.ErrorSounds(), 0);
}

TEST(SearchCommandTest, DelOnAHitRemovesTheDayAndStopsTheSearch) {
  DorvaneRun run(Script(kSearchDent + "key alt+d\nwait 1\n", [](TestDrive& drive) {
    TwoDays(drive);
    drive.put("CALENDAR/RemrIcon.KVT", "        3 02141994    ");
  }));
  run.Run();
  EXPECT_FALSE(run.drive().exists("CALENDAR/RMR02141.994"));
  EXPECT_TRUE(run.drive().exists("CALENDAR/RMR03052.001"));
  EXPECT_EQ(run.drive().bytes("CALENDAR/RemrIcon.KVT"), "        3 0" + std::string(11, ' '));
  EXPECT_EQ(TextMismatch(run, "February, 1994", 226, 11, 7, 0, 16), "");
}

}  // namespace
}  // namespace zelvoria::testing
