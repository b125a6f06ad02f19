// The reminder screen, driven as a user would from the month view of
// 14 February 1994: lines kept in the day's file, a day left blank keeps no
// file, Remind switches the icon key, Del removes file and key, and the
// line number stays within 1-15.
#include <gtest/gtest.h>

#include <string>

#include "tests/calendar/calendar_script.h"
#include "tests/calendar/screen_text.h"

namespace zelvoria::testing {
namespace {

const std::string kBlankLine(67, ' ');

std::string Line(const std::string& text) {
  std::string line = text;
  line.resize(67, ' ');
  return line;
}

// The sixteen records of a reminder file whose line n is texts[n - 1].
std::string ReminderBytes(std::initializer_list<std::string> texts) {
  std::string out;
  for (const std::string& text : texts) out += Line(text);
  while (out.size() < 16 * 67) out += kBlankLine;
  return out;
}

bool HasReminderFile(const DorvaneRun& run) {
  for (const std::string& name : const_cast<DorvaneRun&>(run).drive().hostNames("CALENDAR")) {
    if (name.rfind("RMR", 0) == 0) return true;
  }
  return false;
}

// Enter opens the selected day, today the 14th.
constexpr char kOpenToday[] = "wait 1\nkey enter\nwait 0.5\n";
constexpr char kRemindClick[] = "wait 0.3\nclick 180 16\nwait 1.5\n";

TEST(ReminderScreenTest, TypedLinesAreKeptInTheDaysFileByteForByte) {
  DorvaneRun run(Script(std::string(kOpenToday) +
                        "type dentist at 9\nkey enter\ntype bring the card\nkey esc\nwait 1\n"));
  run.Run();
  EXPECT_EQ(run.drive().bytes("CALENDAR/RMR02141.994"),
            ReminderBytes({"dentist at 9", "bring the card"}));
}

TEST(ReminderScreenTest, ShowsTheDateAndStatusAndTheStoredLines) {
  DorvaneRun run(Script(std::string(kOpenToday) + "wait 0.5\n", [](TestDrive& drive) {
    drive.put("CALENDAR/RMR02141.994", ReminderBytes({"", "", "call home"}));
  }));
  run.Run();
  EXPECT_EQ(TextMismatch(run, "February  14, 1994", 414, 9, 7, 0, 14), "");
  EXPECT_EQ(TextMismatch(run, "Reminder Opened", 265, 9, 7, 0, 14), "");
  EXPECT_EQ(TextMismatch(run, "Remind", 156, 13, 8, 7, 8), "");
  EXPECT_EQ(TextMismatch(run, "call home", 50, 77, 8, 7, 8), "");
  // With a mouse the hot letters are not underlined.
  EXPECT_EQ(run.Pixel(102, 21), 7);
}

TEST(ReminderScreenTest, WithoutAMouseTheHotLettersAreUnderlined) {
  DorvaneSetup setup = Script(std::string(kOpenToday) + "wait 0.5\n");
  setup.mouse = false;
  DorvaneRun run(setup);
  run.Run();
  for (int x : {100, 105, 156, 161, 222, 227}) EXPECT_EQ(run.Pixel(x, 21), 8) << x;
}

// No CALENDAR folder can be made (a file of that name is in the way, or the
// disk is write-protected): a typed line is not taken for stored.
TEST(ReminderScreenTest, ALineThatCannotBeStoredSaysSo) {
  struct Case {
    const char* what;
    bool read_only;
  } cases[] = {{"a file named CALENDAR", false}, {"a write-protected disk", true}};
  for (const Case& c : cases) {
    // The notice stands for two seconds from about 1.6 s.
    DorvaneSetup setup =
        StoppedAt(2.5, Playing(std::string(kOpenToday) + "type lunch\nkey enter\n"));
    setup.prepare_drive = [&](TestDrive& drive) {
      if (!c.read_only) drive.put("CALENDAR", "not a folder");
    };
    setup.read_only_medium = c.read_only;
    DorvaneRun run(setup);
    run.Run();
    EXPECT_EQ(TextMismatch(run, "the drive refused the write.", 208, 174, 14, 4, 8), "") << c.what;
  }
}

TEST(ReminderScreenTest, ADayLeftWithAllLinesBlankKeepsNoFile) {
  DorvaneRun run(Script(std::string(kOpenToday) + "key esc\nwait 1\n"));
  run.Run();
  EXPECT_FALSE(HasReminderFile(run));
}

TEST(ReminderScreenTest, EscKeepsAFileWithTextBeyondTheShownLines) {
  // Lines 1-15 and record 16 blank; the bytes after them decide.
  const std::string blank16 = ReminderBytes({});
  struct Case {
    const char* what;
    std::string bytes;
    bool kept;
  };
  const Case cases[] = {
      {"text in record 20", blank16 + std::string(3 * 67, ' ') + Line("dentist"), true},
      {"text in a last record cut short", blank16 + "dentist", true},
      {"blanks beyond record 16", blank16 + std::string(4 * 67 + 10, ' '), false},
  };
  for (const Case& c : cases) {
    DorvaneRun run(Script(std::string(kOpenToday) + "key esc\nwait 1\n",
                          [&](TestDrive& drive) { drive.put("CALENDAR/RMR02141.994", c.bytes); }));
    run.Run();
    EXPECT_EQ(HasReminderFile(run), c.kept) << c.what;
    if (c.kept) {
      EXPECT_EQ(run.drive().bytes("CALENDAR/RMR02141.994"), c.bytes) << c.what;
    }
  }
}

TEST(ReminderScreenTest, ClearingTheLastLineDeletesTheFile) {
  DorvaneRun run(
      Script(std::string(kOpenToday) + "key ctrl+y\nkey esc\nwait 1\n",
             [](TestDrive& drive) { drive.put("CALENDAR/RMR02141.994", ReminderBytes({"old"})); }));
  run.Run();
  EXPECT_FALSE(HasReminderFile(run));
}

TEST(ReminderScreenTest, UpOnLineOneAndDownOnLineFifteenKeepTheLine) {
  std::string script = std::string(kOpenToday) + "key up\ntype first\n";
  for (int k = 0; k < 14; ++k) script += "key down\n";
  script += "key down\ntype last\nkey esc\nwait 1\n";
  DorvaneRun run(Script(script));
  run.Run();
  EXPECT_EQ(run.drive().bytes("CALENDAR/RMR02141.994"),
            ReminderBytes({"first", "", "", "", "", "", "", "", "", "", "", "", "", "", "last"}));
}

// RemrIcon.KVT: the settings record (style 3, borders on) and the keys.
std::string IconFile(std::initializer_list<std::string> keys) {
  std::string out = "        3 0";
  for (std::string key : keys) {
    key.resize(11, ' ');
    out += key;
  }
  return out;
}

// Inside the sheet of design 3 drawn at (x1, y1).
int IconPixel(const DorvaneRun& run, int x1, int y1) {
  return run.Pixel(x1 + 5, y1 + 8);
}

TEST(ReminderScreenTest, RemindShowsTheConfirmation) {
  // The confirmation stands from about 1.9 s to 2.9 s.
  DorvaneRun run(StoppedAt(2.5, Script(std::string(kOpenToday) + "wait 0.3\nclick 180 16\n")));
  run.Run();
  EXPECT_EQ(TextMismatch(run, "Reminder", 400, 220, 14, 7, 8), "");
  EXPECT_EQ(TextMismatch(run, "Set!", 418, 230, 14, 7, 8), "");
}

TEST(ReminderScreenTest, RemindOnAnotherDaySetsItsIconInTheCell) {
  // Day 15 (Tuesday of the third row) is clicked open; today is the 14th.
  DorvaneRun run(Script(std::string("wait 1\nclick 200 170\nwait 0.5\n") + kRemindClick +
                        "key esc\nwait 1\n"));
  run.Run();
  EXPECT_EQ(run.drive().bytes("CALENDAR/REMRICON.KVT"), IconFile({"2151994"}));
  // The cell's icon at (ax - 18, ay + 17) with the anchor (203, 165).
  EXPECT_EQ(IconPixel(run, 185, 182), 14);
}

// Alt-R is Remind where its R is underlined (no mouse), and otherwise a
// mouse reset that leaves the icons alone.
TEST(ReminderScreenTest, AltRIsRemindOnlyWithoutAMouse) {
  struct Case {
    bool mouse;
    std::string icons;
  } cases[] = {{false, IconFile({"2141994"})}, {true, "        3 0"}};
  for (const Case& c : cases) {
    DorvaneSetup setup = Script(std::string(kOpenToday) + "key alt+r\nwait 1.5\nkey esc\nwait 1\n");
    setup.mouse = c.mouse;
    DorvaneRun run(setup);
    run.Run();
    EXPECT_EQ(run.drive().bytes("CALENDAR/REMRICON.KVT"), c.icons) << "mouse " << c.mouse;
  }
}

TEST(ReminderScreenTest, RemindTwiceLeavesABlankRecordAndNoIcon) {
  DorvaneRun run(
      Script(std::string(kOpenToday) + kRemindClick + kRemindClick + "key esc\nwait 1\n"));
  run.Run();
  EXPECT_EQ(run.drive().bytes("CALENDAR/REMRICON.KVT"), IconFile({""}));
  // The selected day's icon place at (ax - 16, ay + 12) with the anchor (135, 165).
  EXPECT_EQ(IconPixel(run, 119, 177), 7);
}

TEST(ReminderScreenTest, RemindOnADayWithAnIconRemovesIt) {
  DorvaneRun run(
      Script(std::string(kOpenToday) + kRemindClick + "key esc\nwait 1\n",
             [](TestDrive& drive) { drive.put("CALENDAR/RemrIcon.KVT", IconFile({"2141994"})); }));
  run.Start();
  EXPECT_EQ(IconPixel(run, 119, 177), 14);
  run.RunBody([&] { CommandLoop(run.state()); });
  EXPECT_EQ(run.drive().bytes("CALENDAR/RemrIcon.KVT"), IconFile({""}));
  EXPECT_EQ(IconPixel(run, 119, 177), 7);
}

TEST(ReminderScreenTest, DelRemovesTheFileAndTheIconWithoutAsking) {
  DorvaneRun run(Script(std::string(kOpenToday) + "key alt+d\nwait 1\n", [](TestDrive& drive) {
    drive.put("CALENDAR/RMR02141.994", ReminderBytes({"dentist at 9"}));
    drive.put("CALENDAR/RemrIcon.KVT", IconFile({"1111994", "2141994"}));
  }));
  run.Run();
  EXPECT_FALSE(HasReminderFile(run));
  EXPECT_EQ(run.drive().bytes("CALENDAR/RemrIcon.KVT"), IconFile({"1111994", ""}));
  EXPECT_EQ(IconPixel(run, 119, 177), 7);
  // Back on the month view.
  EXPECT_EQ(TextMismatch(run, "February, 1994", 226, 11, 7, 0, 16), "");
}

TEST(ReminderScreenTest, ARefusedLineIsAnnouncedAndTheFileKeepsItsLines) {
  const std::string stored = ReminderBytes({"keep me"});
  // The notice stands for two seconds from about 1.6 s.
  DorvaneRun run(
      StoppedAt(2.5, Script(std::string(kOpenToday) + "type !\nkey enter\n", [&](TestDrive& drive) {
                  drive.put("CALENDAR/RMR02141.994", stored);
                  drive.makeReadOnly("CALENDAR/RMR02141.994");
                })));
  run.Run();
  EXPECT_EQ(TextMismatch(run, "the drive refused the write.", 208, 174, 14, 4, 8), "");
  EXPECT_EQ(run.drive().bytes("CALENDAR/RMR02141.994"), stored);
}

}  // namespace
}  // namespace zelvoria::testing

namespace zelvoria::testing {
namespace {

TEST(ReminderScreenRefusedTest, ARefusedIconSwitchIsAnnouncedAndNoIconIsDrawn) {
  const std::string icons = "        3 0";
  // The notice stands for two seconds after the confirmation, from about 2.9 s.
  DorvaneRun shown(StoppedAt(
      3.5, Script("wait 1\nkey enter\nwait 0.5\nwait 0.3\nclick 180 16\n", [&](TestDrive& drive) {
        drive.put("CALENDAR/RemrIcon.KVT", icons);
        drive.makeReadOnly("CALENDAR/RemrIcon.KVT");
      })));
  shown.Run();
  EXPECT_EQ(TextMismatch(shown, "the drive refused the write.", 208, 174, 14, 4, 8), "");

  DorvaneRun after(
      Script("wait 1\nkey enter\nwait 0.5\nwait 0.3\nclick 180 16\nwait 4\nkey esc\n"
             "wait 1\n",
             [&](TestDrive& drive) {
               drive.put("CALENDAR/RemrIcon.KVT", icons);
               drive.makeReadOnly("CALENDAR/RemrIcon.KVT");
             }));
  after.Run();
  EXPECT_EQ(after.drive().bytes("CALENDAR/RemrIcon.KVT"), icons);
  EXPECT_EQ(after.Pixel(124, 185), 7);  // no icon on the 14th
  EXPECT_EQ(TextMismatch(after, "February, 1994", 226, 11, 7, 0, 16), "");
}

}  // namespace
}  // namespace zelvoria::testing
