// The calendar's start-up: the pause count, its folders from the root and
// from a subfolder, the four data files created or read, the border switch,
// and a drive that refuses writes.
#include <gtest/gtest.h>

#include <string>

#include "calendar/calendar_files.h"
#include "calendar/calendar_startup.h"
#include "tests/calendar/dorvane_run.h"
#include "tests/calendar/screen_text.h"
#include "tests/platform/rated_machine.h"

namespace zelvoria {
namespace {

using testing::DorvaneRun;
using testing::DorvaneSetup;
using testing::TestDrive;
using testing::TextMismatch;
using testing::WithDrive;

TEST(DelayCount, FromTheMeasuredSpeed) {
  const int cases[][2] = {{-3, 0},   {0, 0},    {1, 40},    {5, 40},    {6, 110},    {11, 110},
                          {12, 260}, {16, 260}, {17, 650},  {25, 650},  {26, 750},   {35, 750},
                          {36, 950}, {44, 950}, {45, 6950}, {50, 6950}, {51, 32700}, {400, 32700}};
  for (const auto& c : cases) EXPECT_EQ(DelayCountForMhz(c[0]), c[1]) << c[0] << " MHz";
}

TEST(DelayCount, TheMachinesRatingIsMeasured) {
  for (const auto& c : {std::pair{33, 750}, std::pair{50, 6950}, std::pair{51, 32700}}) {
    DorvaneSetup setup;
    setup.mhz = c.first;
    DorvaneRun run(setup);
    run.Start();
    EXPECT_EQ(run.state().DelayCount, c.second) << c.first << " MHz";
  }
}

TEST(DelayCount, AtEveryRatingAUserMayChooseAPauseLastsAboutAsLongAsAt33MHz) {
  // The press of a button (DelayCount) and the field editor's (a quarter).
  testing::RatedMachine at_33(33);
  for (int mhz = kMinUserMhz; mhz <= kMaxUserMhz; ++mhz) {
    testing::RatedMachine rated(mhz);
    for (const int divisor : {1, 4}) {
      const double usual = at_33.busyWaitSeconds(DelayCountForMhz(33) / divisor);
      const double pause = rated.busyWaitSeconds(DelayCountForMhz(mhz) / divisor);
      EXPECT_GE(pause, usual / 2) << mhz << " MHz, DelayCount / " << divisor;
      EXPECT_LE(pause, usual * 2) << mhz << " MHz, DelayCount / " << divisor;
    }
  }
}

TEST(Folders, NamesFromDriveAndFolder) {
  EXPECT_EQ(HomeDirFor('C', ""), "C:\\\\");
  EXPECT_EQ(CalendarDirFor('C', ""), "C:\\\\CALENDAR\\");
  EXPECT_EQ(HomeDirFor('C', "GAMES\\DESK"), "C:\\GAMES\\DESK\\");
  EXPECT_EQ(CalendarDirFor('C', "GAMES\\DESK"), "C:\\GAMES\\DESK\\CALENDAR\\");
}

std::string FootNotesAtCreation() {
  return std::string(38, ' ') + "0 " + std::string(11 * 40, ' ');
}

// A first start in the root: the doubled backslash reaches the root's files.
TEST(FirstStart, FromTheRootCreatesTheFourFiles) {
  DorvaneRun run(WithDrive([](TestDrive& drive) { drive.folder("CALENDAR"); }));
  run.Start();
  const DorvaneState& state = run.state();
  EXPECT_EQ(state.HomeDir, "C:\\\\");
  EXPECT_EQ(state.CalendarDir, "C:\\\\CALENDAR\\");
  EXPECT_TRUE(state.calendar_dir_ready);
  const TestDrive& drive = run.drive();
  EXPECT_EQ(drive.bytes("CALENDAR/REMRICON.KVT"), "        3 0");
  EXPECT_EQ(drive.bytes("CALENDAR/FNOTES.KVT"), FootNotesAtCreation());
  EXPECT_TRUE(drive.exists("CALENDAR/QUOTES.KVT"));
  EXPECT_EQ(drive.bytes("CALENDAR/QUOTES.KVT"), "");
  EXPECT_TRUE(drive.exists("ALRMREMD.KVT"));
  EXPECT_EQ(drive.bytes("ALRMREMD.KVT"), "");
  EXPECT_EQ(state.IconStyle, 3);
  EXPECT_EQ(state.BordersFlag, "0");
  ASSERT_EQ(state.IconKeys.size(), 1u);
  EXPECT_EQ(state.IconKeys[0], std::string(8, ' '));
  EXPECT_EQ(state.QuoteMode, 0);
  EXPECT_EQ(state.quote_count, 0);
  EXPECT_EQ(state.alarms.count, 0);
  // The quote and foot-note files stay open for the run.
  EXPECT_GE(state.quote_handle, 0);
  EXPECT_GE(state.footnote_handle, 0);
  // A blank foot-note line.
  EXPECT_EQ(TextMismatch(run, std::string(38, ' '), 194, 324, 7, 0, 8), "");
}

TEST(FirstStart, MakesAMissingCalendarFolder) {
  DorvaneRun run;
  run.Start();
  EXPECT_TRUE(run.state().calendar_dir_ready);
  EXPECT_EQ(run.drive().bytes("CALENDAR/REMRICON.KVT"), "        3 0");
  EXPECT_EQ(run.drive().bytes("CALENDAR/FNOTES.KVT"), FootNotesAtCreation());
}

TEST(FirstStart, FromASubfolderKeepsEverythingThere) {
  DorvaneSetup setup = WithDrive([](TestDrive& drive) {
    drive.folder("GAMES/DESK");
    drive.put("GAMES/DESK/SOUNDNF.KVT", "1");
    drive.put("SOUNDNF.KVT", "0");
  });
  setup.start_dir = "C:\\GAMES\\DESK";
  DorvaneRun run(setup);
  run.Start();
  const DorvaneState& state = run.state();
  EXPECT_EQ(state.HomeDir, "C:\\GAMES\\DESK\\");
  EXPECT_EQ(state.CalendarDir, "C:\\GAMES\\DESK\\CALENDAR\\");
  EXPECT_EQ(state.sound.SoundOff, 1);
  const TestDrive& drive = run.drive();
  EXPECT_EQ(drive.bytes("GAMES/DESK/CALENDAR/REMRICON.KVT"), "        3 0");
  EXPECT_TRUE(drive.exists("GAMES/DESK/ALRMREMD.KVT"));
  EXPECT_FALSE(drive.exists("CALENDAR"));
  EXPECT_FALSE(drive.exists("ALRMREMD.KVT"));
}

TEST(LaterStart, ReadsTheFilesAsStored) {
  DorvaneRun run(WithDrive([](TestDrive& drive) {
    drive.put("CALENDAR/REMRICON.KVT",
              "        121"
              "2141994    "
              "        "
              "   ");
    drive.put("CALENDAR/QUOTES.KVT", testing::PaddedRecords({"Carpe diem."}, 38));
    drive.put("CALENDAR/FNOTES.KVT", std::string(38, ' ') + " 1" + std::string(11 * 40, ' '));
    drive.put("ALRMREMD.KVT", testing::PaddedRecords({"09:15"
                                                      "02-14-1994"
                                                      "Dentist",
                                                      "25:00"
                                                      "99-99-9999"},
                                                     65));
  }));
  run.Start();
  const DorvaneState& state = run.state();
  EXPECT_EQ(state.IconStyle, 12);
  EXPECT_EQ(state.BordersFlag, "1");
  ASSERT_EQ(state.IconKeys.size(), 3u);
  EXPECT_EQ(state.IconKeys[1], "2141994 ");
  // Record 1 is left as it was: nothing there reads as 0.
  EXPECT_EQ(run.drive().bytes("CALENDAR/REMRICON.KVT").substr(0, 11), "        121");
  ASSERT_EQ(state.alarms.count, 2);
  EXPECT_EQ(state.alarms.time[0], "09:15");
  EXPECT_EQ(state.alarms.date[0], "02-14-1994");
  EXPECT_EQ(state.alarms.message[0], "Dentist");
  EXPECT_EQ(state.alarms.time[1], "25:00");
  EXPECT_EQ(state.alarms.message[1], "");
  EXPECT_EQ(state.quote_count, 1);
  EXPECT_EQ(state.QuoteMode, 1);
  EXPECT_EQ(state.QuoteNumber, 1);
  EXPECT_EQ(TextMismatch(run, testing::PaddedRecords({"Carpe diem."}, 38), 194, 324, 7, 0, 8), "");
  EXPECT_EQ(TextMismatch(run, "Quotes", 330, 301, 8, 7, 8), "");
}

TEST(LaterStart, ShowsTheMonthsFootNote) {
  DorvaneRun run(WithDrive([](TestDrive& drive) {
    std::string notes = std::string(38, ' ') + "0 ";
    notes += testing::PaddedRecords({"Valentine's day", "March winds"}, 40);
    notes += std::string(10 * 40, ' ');
    drive.put("CALENDAR/FNOTES.KVT", notes);
  }));
  run.Start();
  EXPECT_EQ(run.state().FootNoteText, testing::PaddedRecords({"Valentine's day"}, 38));
  EXPECT_EQ(TextMismatch(run, "Valentine's day", 194, 324, 7, 0, 8), "");
}

// The border field: "1" turns the coloured lines off; anything that reads as
// 0 is stored as "0" and draws them; other numbers draw them and are kept.
TEST(Borders, OnlyOneTurnsThemOff) {
  struct Case {
    const char* stored;
    const char* flag;
    bool drawn;
    const char* after;
  };
  const Case cases[] = {{"1", "1", false, "1"},
                        {"0", "0", true, "0"},
                        {" ", "0", true, "0"},
                        {"x", "0", true, "0"},
                        {"2", "2", true, "2"}};
  for (const Case& c : cases) {
    DorvaneRun run(WithDrive([&c](TestDrive& drive) {
      drive.put("CALENDAR/REMRICON.KVT", std::string("        3 ") + c.stored);
    }));
    run.Start();
    EXPECT_EQ(run.state().BordersFlag, c.flag) << c.stored;
    EXPECT_EQ(run.drive().bytes("CALENDAR/REMRICON.KVT"), std::string("        3 ") + c.after);
    // Left edge x 26 (colour 1), x 33 (colour 11), bottom row 342 (colour 3).
    EXPECT_EQ(run.Pixel(26, 200), c.drawn ? 1 : 0) << c.stored;
    EXPECT_EQ(run.Pixel(33, 200), c.drawn ? 11 : 0) << c.stored;
    EXPECT_EQ(run.Pixel(300, 342), c.drawn ? 3 : 0) << c.stored;
    EXPECT_EQ(run.Pixel(30, 200), c.drawn ? 9 : 0) << c.stored;
    EXPECT_EQ(run.Pixel(26, 11), 0) << c.stored;  // above that line's start
  }
}

// The screen is built on page 1 and shown with one copy: both pages hold
// the finished screen and page 0 is the drawn and the shown page.
TEST(FirstScreen, BuiltOutOfSightAndCopied) {
  DorvaneRun run;
  run.Start();
  EXPECT_EQ(run.display().shownPage(), 0);
  EXPECT_EQ(run.display().drawPage(), 0);
  EXPECT_EQ(run.state().draw.PageOffset(), 0);
  for (int y = 0; y < 350; y += 3) {
    for (int x = 0; x < 640; x += 3) ASSERT_EQ(run.Pixel(x, y, 0), run.Pixel(x, y, 1));
  }
  EXPECT_EQ(TextMismatch(run, "Esc", 544, 278, 4, 7, 8), "");
  EXPECT_EQ(TextMismatch(run, "+ Month", 528, 128, 8, 7, 8), "");
}

// A drive that refuses writes: no folder, no files, and the calendar still
// shows the month with its defaults.
TEST(ReadOnlyDrive, TheCalendarStillRuns) {
  DorvaneSetup setup;
  setup.read_only_medium = true;
  DorvaneRun run(setup);
  run.Start();
  const DorvaneState& state = run.state();
  EXPECT_FALSE(state.calendar_dir_ready);
  EXPECT_FALSE(run.drive().exists("CALENDAR"));
  EXPECT_FALSE(run.drive().exists("ALRMREMD.KVT"));
  EXPECT_EQ(state.IconStyle, 3);
  EXPECT_EQ(state.BordersFlag, "0");
  EXPECT_EQ(state.quote_handle, -1);
  EXPECT_EQ(state.footnote_handle, -1);
  EXPECT_EQ(TextMismatch(run, "February, 1994", 226, 11, 7, 0, 16), "");
  EXPECT_EQ(TextMismatch(run, std::string(38, ' '), 194, 324, 7, 0, 8), "");
}

// A write-protected disk that holds the files: they are read, and the
// defaults that cannot be stored are still used.
TEST(ReadOnlyDrive, ExistingFilesAreStillRead) {
  DorvaneSetup setup = WithDrive([](TestDrive& drive) {
    drive.put("CALENDAR/REMRICON.KVT", "        5  ");
    drive.put("CALENDAR/FNOTES.KVT", testing::PaddedRecords({"", "Frost"}, 40).replace(38, 1, "0") +
                                         std::string(400, ' '));
  });
  setup.read_only_medium = true;
  DorvaneRun run(setup);
  run.Start();
  EXPECT_TRUE(run.state().calendar_dir_ready);
  EXPECT_EQ(run.state().IconStyle, 5);
  EXPECT_EQ(run.state().BordersFlag, "0");
  EXPECT_EQ(run.drive().bytes("CALENDAR/REMRICON.KVT"), "        5  ");
  EXPECT_EQ(TextMismatch(run, "Frost", 194, 324, 7, 0, 8), "");
  EXPECT_FALSE(run.drive().exists("CALENDAR/QUOTES.KVT"));
}

}  // namespace
}  // namespace zelvoria
