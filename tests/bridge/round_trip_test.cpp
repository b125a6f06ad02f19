// Export of a drive the calendar filled, import into an empty drive: the
// reminder, icon and alarm files come back byte for byte.
#include <gtest/gtest.h>

#include "tests/bridge/bridge_test_support.h"

namespace zelvoria::testing {
namespace {

// Code page 437 text beyond ASCII: e acute, a smiling face (01h), a box
// corner, the pound sign, and a line of the full width of 67 characters.
const std::string kAccented =
    "Caf\x82 with \x01 and \xC9\xCD\xBB for \x9C"
    "5";
// Fills the record to its last place, so there is no padding, and a character lost on the way
// would change the stored bytes.
const std::string kFullWidth(67, 'W');

// The entries are chosen for what a round trip could lose: blank lines before and between text,
// leading spaces, and the semicolon, comma and backslash that iCalendar text has to escape. The
// alarms are out of date order and two share a minute, so the import must bring back the order of
// the records and not just their contents.
void FillCalendar(const TestDrive& drive) {
  CalendarWriter calendar(drive.root());
  calendar.remind(1, 11, 1994);  // an icon on a day without text
  calendar.lines(2, 14, 1994, {"Dentist at 9:30", "", kAccented, "  indented; with, commas\\"});
  calendar.lines(3, 5, 2001, {"", kFullWidth});
  calendar.remind(3, 5, 2001);
  calendar.lines(12, 31, 2099, {"Last day the calendar holds"});
  calendar.alarm("09:30", "02-14-1994", "Dentist");
  calendar.alarm("23:59", "12-31-2099", std::string(kNoMessage));
  calendar.alarm("07:05", "03-05-2001", std::string(50, 'M'));
  calendar.alarm("07:05", "03-05-2001", kAccented);
}

// The files compared byte for byte. 11 January 1994 has none here because it has an icon but no
// text.
const char* const kCalendarFiles[] = {"CALENDAR/RMR02141.994", "CALENDAR/RMR03052.001",
                                      "CALENDAR/RMR12312.099", "CALENDAR/REMRICON.KVT",
                                      "ALRMREMD.KVT"};

// The five days are the three with text and the two that share an icon key. On import both of
// those lead to the key 1111994, which must be stored once, or the icon file would differ from the
// original.
TEST(CalendarRoundTrip, ExportThenImportIntoAnEmptyDriveGivesTheSameFiles) {
  TestDrive original;
  FillCalendar(original);
  const CommandResult exported = RunCalendar(original, {"export", "days.ics"});
  ASSERT_EQ(exported.status, kCalendarDone) << exported.err;
  // 11 January 1994 and 1 November 1994 share the icon key 1111994, so both
  // days show the icon and both are exported.
  EXPECT_NE(exported.out.find("5 days and 4 alarms"), std::string::npos) << exported.out;

  TestDrive copy;
  // The command finds its file in the folder beside its own drive, so the export has to be carried
  // over to the second one.
  std::filesystem::copy_file(original.outside() / "days.ics", copy.outside() / "days.ics");
  const CommandResult imported = RunCalendar(copy, {"import", "days.ics"});
  ASSERT_EQ(imported.status, kCalendarDone) << imported.out << imported.err;
  for (const char* file : kCalendarFiles) {
    ASSERT_TRUE(copy.exists(file)) << file;
    EXPECT_EQ(copy.bytes(file), original.bytes(file)) << file;
  }
  EXPECT_EQ(copy.hostNames("CALENDAR"), original.hostNames("CALENDAR"));
}

// Stable UIDs let a program that reads a later export know the same entries again. They are built
// from the entry, as 19940214-day for the day of 14 February 1994, and the two lists must agree in
// order too.
TEST(CalendarRoundTrip, ASecondExportKeepsTheUidsAndReimportingChangesNothing) {
  TestDrive drive;
  FillCalendar(drive);
  ASSERT_EQ(RunCalendar(drive, {"export", "first.ics"}).status, kCalendarDone);
  ASSERT_EQ(RunCalendar(drive, {"export", "second.ics"}).status, kCalendarDone);
  auto uids = [&](const char* name) {
    std::vector<std::string> found;
    std::istringstream text(ReadFile(drive.outside() / name));
    for (std::string line; std::getline(text, line);) {
      // Matches at the start of a line only. getline leaves the CR at the end, which does no harm
      // because both files have it.
      if (line.rfind("UID:", 0) == 0) found.push_back(line);
    }
    return found;
  };
  EXPECT_EQ(uids("first.ics"), uids("second.ics"));
  EXPECT_NE(ReadFile(drive.outside() / "first.ics").find("UID:19940214-day@dorvane.zelvoria"),
            std::string::npos);

  // Elsewhere an import adds lines after the last text. Here the drive already holds what the file
  // says, so nothing may be added a second time, neither lines nor icons nor alarms.
  const auto before = Snapshot(drive);
  const CommandResult again = RunCalendar(drive, {"import", "first.ics"});
  EXPECT_EQ(again.status, kCalendarDone) << again.err;
  EXPECT_NE(again.out.find("imported 0 lines on 0 days, 0 icons, 0 alarms"), std::string::npos)
      << again.out;
  EXPECT_EQ(Snapshot(drive), before);
}

// Done twice, on a drive with nothing but an empty CALENDAR folder and on a filled one. Having
// nothing to export still counts as success.
TEST(CalendarRoundTrip, ExportOnlyReadsTheDrive) {
  TestDrive drive;
  drive.folder("CALENDAR");
  const auto empty = Snapshot(drive);
  const CommandResult exported = RunCalendar(drive, {"export", "none.ics"});
  EXPECT_EQ(exported.status, kCalendarDone) << exported.err;
  EXPECT_NE(exported.out.find("0 days and 0 alarms"), std::string::npos);
  EXPECT_EQ(Snapshot(drive), empty);  // no alarm or icon file made by the reading

  FillCalendar(drive);
  const auto filled = Snapshot(drive);
  ASSERT_EQ(RunCalendar(drive, {"export", "days.ics"}).status, kCalendarDone);
  EXPECT_EQ(Snapshot(drive), filled);
}

// Record 1 is freed and is passed over without a word. Record 2 has a time that cannot be read and
// is reported by its place in the file, freed records counted. Record 3 is exported. The name
// RMR02301.994 stands for 30 February, so that file is reported as well, and the status is
// kCalendarPartly.
TEST(CalendarRoundTrip, FreedAlarmsAreNotExportedAndUnreadableRecordsAreSaid) {
  TestDrive drive;
  {
    CalendarWriter calendar(drive.root());
    calendar.lines(2, 30, 1994, {"A day February does not have"});
    calendar.alarm("08:00", "01-02-1995", "Rung already");
    calendar.alarm("1:-5", "01-02-1995", "A time the digit filter let in");
    calendar.alarm("10:00", "01-02-1995", "Still set");
    calendar.freeAlarm(1);
  }
  const CommandResult exported = RunCalendar(drive, {"export", "alarms.ics"});
  EXPECT_EQ(exported.status, kCalendarPartly);
  EXPECT_NE(exported.err.find("alarm record 2"), std::string::npos) << exported.err;
  EXPECT_NE(exported.err.find("RMR02301.994: its name gives no day"), std::string::npos);
  const std::string ics = ReadFile(drive.outside() / "alarms.ics");
  EXPECT_EQ(ics.find("Rung already"), std::string::npos);
  // The alarm becomes an event that starts at its own time, 10:00 on 2 January 1995, and the zero
  // trigger makes it ring right then.
  EXPECT_NE(ics.find("DTSTART:19950102T100000"), std::string::npos) << ics;
  EXPECT_NE(ics.find("TRIGGER:PT0S"), std::string::npos);
}

}  // namespace
}  // namespace zelvoria::testing
