// Files the import refuses as a whole: a clear message, exit status 1 and
// the drive as it was, down to the last byte.
#include <gtest/gtest.h>

#include "tests/bridge/bridge_test_support.h"

namespace zelvoria::testing {
namespace {

// One refused file and the words its refusal must contain. `name` becomes part of the test's name,
// so it must be unique and made of letters and digits. PutIcs ends each of `lines` with CR LF, and
// `message` is looked for anywhere in the error text, so it may be a fragment.
struct RefusedCase {
  const char* name;
  std::vector<std::string> lines;
  const char* message;
};

// A calendar with a single event made of `properties`. UID and DTSTAMP are supplied here, so a
// case that leaves out DTSTART is refused for that and not for another missing property.
std::vector<std::string> Event(const std::vector<std::string>& properties) {
  std::vector<std::string> lines = {"BEGIN:VCALENDAR", "VERSION:2.0",  "PRODID:-//Test//EN",
                                    "BEGIN:VEVENT",    "UID:one@test", "DTSTAMP:20260101T000000Z"};
  lines.insert(lines.end(), properties.begin(), properties.end());
  lines.insert(lines.end(), {"END:VEVENT", "END:VCALENDAR"});
  return lines;
}

// Holds no state of its own: the body makes a new drive for each case, so cases cannot affect one
// another.
class RefusedInput : public ::testing::TestWithParam<RefusedCase> {};

// The drive has a day file and an alarm before the import, so the snapshots compare real contents
// and not two empty drives. The writer's block ends before the first snapshot, which puts all its
// writing ahead of the comparison.
TEST_P(RefusedInput, SaysWhyAndChangesNothing) {
  const RefusedCase& c = GetParam();
  TestDrive drive;
  {
    CalendarWriter calendar(drive.root());
    calendar.lines(6, 15, 2026, {"Already here"});
    calendar.alarm("12:00", "06-15-2026", "Lunch");
  }
  const auto before = Snapshot(drive);
  // A good event before the bad part: it must not be imported either.
  std::vector<std::string> lines = c.lines;
  const std::string file = PutIcs(drive, "bad.ics", lines);
  const CommandResult result = RunCalendar(drive, {"import", file});
  EXPECT_EQ(result.status, kCalendarFailed) << result.out;
  EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("nothing was changed"), std::string::npos) << result.err;
  EXPECT_EQ(Snapshot(drive), before);
}

// A good event followed by one that starts with `bad_start`. The good one falls on 16 June 2026, a
// day without a file on the test drive, so an import that stored events as it read them would
// leave a new file for the snapshot to find. `bad_start` may hold two properties with CR LF
// between them, as the case with a DTEND does.
std::vector<std::string> GoodThenBad(const std::string& bad_start) {
  std::vector<std::string> lines = {"BEGIN:VCALENDAR",
                                    "VERSION:2.0",
                                    "PRODID:-//Test//EN",
                                    "BEGIN:VEVENT",
                                    "UID:good@test",
                                    "DTSTAMP:20260101T000000Z",
                                    "DTSTART;VALUE=DATE:20260616",
                                    "SUMMARY:Would be fine",
                                    "END:VEVENT",
                                    "BEGIN:VEVENT",
                                    "UID:bad@test",
                                    "DTSTAMP:20260101T000000Z",
                                    bad_start,
                                    "SUMMARY:Out of range",
                                    "END:VEVENT",
                                    "END:VCALENDAR"};
  return lines;
}

// The date cases lie just outside 1900-2099. DTEND of an all-day event is the day after its last,
// so 21000102 is reported as ending on 01-01-2100. An alarm can leave the range although its event
// is inside: ten minutes before 00:05 on 1 January 1900 is 23:55 on 12-31-1899. "CutShort" has no
// END lines, and "BrokenProperty" has a SUMMARY without colon or value.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedInput,
    ::testing::Values(
        RefusedCase{"PlainText", {"Dentist on Tuesday", "Lunch at noon"}, "not an iCalendar file"},
        RefusedCase{"Empty", {}, "not an iCalendar file"},
        RefusedCase{"VCard",
                    {"BEGIN:VCARD", "VERSION:3.0", "FN:Someone", "END:VCARD"},
                    "not an iCalendar file"},
        RefusedCase{"CutShort",
                    {"BEGIN:VCALENDAR", "VERSION:2.0", "BEGIN:VEVENT",
                     "DTSTART;VALUE=DATE:20260616", "SUMMARY:Half a download"},
                    "cut short"},
        RefusedCase{"Before1900", GoodThenBad("DTSTART;VALUE=DATE:18991231"),
                    "event \"Out of range\" starts on 12-31-1899: the calendar holds the years "
                    "1900-2099"},
        RefusedCase{"After2099", GoodThenBad("DTSTART:21000101T090000"), "starts on 01-01-2100"},
        RefusedCase{"EndsAfter2099",
                    GoodThenBad("DTSTART;VALUE=DATE:20991231\r\nDTEND;VALUE=DATE:21000102"),
                    "ends on 01-01-2100"},
        RefusedCase{"AlarmBefore1900",
                    Event({"DTSTART:19000101T000500", "SUMMARY:Early", "BEGIN:VALARM",
                           "ACTION:DISPLAY", "TRIGGER:-PT10M", "END:VALARM"}),
                    "has an alarm on 12-31-1899"},
        RefusedCase{"NoStart", Event({"SUMMARY:When?"}), "event \"When?\" has no DTSTART"},
        RefusedCase{"BrokenProperty", Event({"DTSTART;VALUE=DATE:20260616", "SUMMARY"}),
                    "not valid iCalendar"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// An unreadable file gives the same status as a refused one, not the status of a bad command line.
TEST(RefusedCommand, AFileThatIsNotThereIsSaid) {
  TestDrive drive;
  const CommandResult result = RunCalendar(drive, {"import", "missing.ics"});
  EXPECT_EQ(result.status, kCalendarFailed);
  EXPECT_NE(result.err.find("cannot read"), std::string::npos) << result.err;
}

// In turn: no command, an unknown command, no file name, --dry-run with export, a month 13, a
// folder on another drive and an unknown option. No a.ics exists here, yet the status is
// kCalendarBadCommand and not the failure of a missing file, so the command line has to be judged
// before the file is opened.
TEST(RefusedCommand, BadCommandLinesAreSaid) {
  TestDrive drive;
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"merge", "a.ics"},
                                             {"import"},
                                             {"export", "a.ics", "--dry-run"},
                                             {"import", "a.ics", "--date", "13-01-2026"},
                                             {"import", "a.ics", "--cwd", "D:\\"},
                                             {"import", "a.ics", "--colour"}}) {
    const CommandResult result = RunCalendar(drive, args);
    EXPECT_EQ(result.status, kCalendarBadCommand) << ::testing::PrintToString(args);
    EXPECT_NE(result.err.find("--help"), std::string::npos);
  }
  // A well-formed --cwd that names a missing folder depends on the drive and not on how the
  // command is written, so it counts as a failure.
  const CommandResult missing_folder = RunCalendar(drive, {"export", "a.ics", "--cwd", "C:\\NONE"});
  EXPECT_EQ(missing_folder.status, kCalendarFailed);
  EXPECT_NE(missing_folder.err.find("no folder C:\\NONE"), std::string::npos);
}

}  // namespace
}  // namespace zelvoria::testing
