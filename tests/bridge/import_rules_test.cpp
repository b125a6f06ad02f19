// How an import goes onto a drive that has the calendar's files already:
// after the lines there, never over them, at most to line 15; a dry run
// lists the same changes and writes nothing.
#include <gtest/gtest.h>

#include "tests/bridge/bridge_test_support.h"

namespace zelvoria::testing {
namespace {

// Length in bytes of one record of a day file. RecordOf finds record n at (n - 1) * kLine, and the
// size checks below count a file in these records.
constexpr int kLine = kReminderRecordLength;

// Puts event lines inside the smallest calendar these tests need. The lines are taken as they are,
// so a caller can pass several joined events or the bare lines of one.
std::vector<std::string> Calendar(const std::vector<std::string>& events) {
  std::vector<std::string> lines = {"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Test//EN"};
  lines.insert(lines.end(), events.begin(), events.end());
  lines.push_back("END:VCALENDAR");
  return lines;
}

// An all-day event with neither an alarm nor a category, so its import comes down to a summary on
// a line of that day. `date` is written YYYYMMDD, unlike the MM-DD-YYYY of the calendar's own
// files and messages.
std::vector<std::string> DayEvent(const std::string& uid, const std::string& date,
                                  const std::string& summary) {
  return {
      "BEGIN:VEVENT",       "UID:" + uid, "DTSTAMP:20260101T000000Z", "DTSTART;VALUE=DATE:" + date,
      "SUMMARY:" + summary, "END:VEVENT"};
}

// Appends the parts in the order given. That order matters: of two events on one day, the earlier
// one in the file gets the earlier free line.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

TEST(ImportRules, LinesGoAfterTheLastLineWithTextAndNothingIsReplaced) {
  TestDrive drive;
  {
    CalendarWriter calendar(drive.root());
    calendar.lines(6, 15, 2026, {"one", "", "three"});  // line 2 blank, kept blank
    std::vector<std::string> full;
    for (int n = 1; n <= 14; ++n) full.push_back("line " + std::to_string(n));
    calendar.lines(6, 16, 2026, full);
  }
  const std::string file =
      PutIcs(drive, "in.ics",
             Calendar(Join({DayEvent("a", "20260615", "four"), DayEvent("b", "20260616", "fifteen"),
                            DayEvent("c", "20260616", "sixteen")})));
  const CommandResult result = RunCalendar(drive, {"import", file});
  EXPECT_EQ(result.status, kCalendarPartly);
  const std::string day = drive.bytes("CALENDAR/RMR06152.026");
  EXPECT_EQ(RecordOf(day, 1, kLine), "one");
  EXPECT_EQ(RecordOf(day, 2, kLine), "");
  EXPECT_EQ(RecordOf(day, 3, kLine), "three");
  EXPECT_EQ(RecordOf(day, 4, kLine), "four");
  EXPECT_EQ(day.size(), 16u * kLine);
  const std::string full = drive.bytes("CALENDAR/RMR06162.026");
  EXPECT_EQ(RecordOf(full, 14, kLine), "line 14");
  EXPECT_EQ(RecordOf(full, 15, kLine), "fifteen");
  EXPECT_EQ(RecordOf(full, 16, kLine), "");
  EXPECT_NE(result.err.find("left out: 06-16-2026 \"sixteen\": 1 line(s) past line 15"),
            std::string::npos)
      << result.err;
}

TEST(ImportRules, ADayFileOfMoreThanSixteenRecordsKeepsThemAll) {
  TestDrive drive;
  {
    CalendarWriter calendar(drive.root());
    std::vector<std::string> records(18, "");
    records[0] = "first";
    records[17] = "a record past the shown lines";
    calendar.lines(6, 15, 2026, records);
  }
  const std::string before = drive.bytes("CALENDAR/RMR06152.026");
  ASSERT_EQ(before.size(), 18u * kLine);
  const std::string file = PutIcs(drive, "in.ics", Calendar(DayEvent("a", "20260615", "second")));
  ASSERT_EQ(RunCalendar(drive, {"import", file}).status, kCalendarDone);
  std::string expected = before;
  // Record 2 covers the bytes from kLine up to 2 * kLine. Comparing the whole file with this one
  // change shows that the other 17 records were left alone.
  expected.replace(kLine, kLine, Padded("second", kLine));
  EXPECT_EQ(drive.bytes("CALENDAR/RMR06152.026"), expected);
}

// One event with two alarms is imported over a freed record 1 and a set record 2. It starts at
// 07:30 and lasts an hour: five minutes before the start gives 07:25, and zero after the end gives
// 08:30. The first takes the freed record, the second is added as record 3. DURATION stands after
// the alarms in the file, so the end must not be worked out until the whole event has been read.
TEST(ImportRules, AlarmsTakeAFreedRecordAsTheCalendarDoesAndKeepTheOthers) {
  TestDrive drive;
  {
    CalendarWriter calendar(drive.root());
    calendar.alarm("08:00", "06-15-2026", "Rung");
    calendar.alarm("09:00", "06-15-2026", "Still set");
    calendar.freeAlarm(1);
  }
  const std::string file =
      PutIcs(drive, "in.ics",
             Calendar({"BEGIN:VEVENT", "UID:x", "DTSTAMP:20260101T000000Z",
                       "DTSTART:20260620T073000", "SUMMARY:Bus", "BEGIN:VALARM", "ACTION:DISPLAY",
                       "TRIGGER:-PT5M", "END:VALARM", "BEGIN:VALARM", "ACTION:DISPLAY",
                       "TRIGGER;RELATED=END:PT0S", "END:VALARM", "DURATION:PT1H", "END:VEVENT"}));
  const CommandResult result = RunCalendar(drive, {"import", file});
  ASSERT_EQ(result.status, kCalendarDone) << result.err;
  const std::string alarms = drive.bytes("ALRMREMD.KVT");
  EXPECT_EQ(RecordOf(alarms, 1, kAlarmRecordLength), "07:2506-20-2026Bus");
  EXPECT_EQ(RecordOf(alarms, 2, kAlarmRecordLength), "09:0006-15-2026Still set");
  EXPECT_EQ(RecordOf(alarms, 3, kAlarmRecordLength), "08:3006-20-2026Bus");
  EXPECT_EQ(alarms.size(), 3u * kAlarmRecordLength);
}

// Three events bring three kinds of change: a line added to a day that has text, a new day with an
// icon from its "Reminder" category, and a timed event whose alarm goes to the alarm store. The
// snapshot covers names as well as bytes, so a file or folder made by the dry run would show too.
TEST(ImportRules, ADryRunListsTheChangesAndWritesNothing) {
  TestDrive drive;
  {
    CalendarWriter calendar(drive.root());
    calendar.lines(6, 15, 2026, {"one"});
  }
  const std::string file = PutIcs(
      drive, "in.ics",
      Calendar(
          Join({DayEvent("a", "20260615", "two"),
                {"BEGIN:VEVENT", "UID:n", "DTSTAMP:20260101T000000Z", "DTSTART;VALUE=DATE:20260701",
                 "SUMMARY:New day", "CATEGORIES:Reminder", "END:VEVENT"},
                {"BEGIN:VEVENT", "UID:t", "DTSTAMP:20260101T000000Z", "DTSTART:20260702T101500",
                 "SUMMARY:Call", "BEGIN:VALARM", "ACTION:DISPLAY", "TRIGGER:PT0S", "END:VALARM",
                 "END:VEVENT"}})));
  const auto before = Snapshot(drive);
  const CommandResult dry = RunCalendar(drive, {"import", "--dry-run", file});
  EXPECT_EQ(dry.status, kCalendarDone) << dry.err;
  EXPECT_EQ(Snapshot(drive), before);
  EXPECT_NE(dry.out.find("06-15-2026 RMR06152.026: line 2\n  2 two\n"), std::string::npos)
      << dry.out;
  EXPECT_NE(dry.out.find("07-01-2026 RMR07012.026 (new): line 1\n  1 New day\n"),
            std::string::npos);
  EXPECT_NE(dry.out.find("07-01-2026: reminder icon\n"), std::string::npos);
  EXPECT_NE(dry.out.find("alarm 07-02-2026 10:15 Call\n"), std::string::npos);
  EXPECT_NE(dry.out.find("nothing was changed (--dry-run)"), std::string::npos);

  // The real import then makes exactly the changes listed.
  const CommandResult real = RunCalendar(drive, {"import", file});
  EXPECT_EQ(real.status, kCalendarDone);
  // The two reports are compared up to the first mention of the program's name. What follows may
  // differ, since the dry run also says that nothing was changed.
  EXPECT_EQ(real.out.substr(0, real.out.find("zelvoria-calendar:")),
            dry.out.substr(0, dry.out.find("zelvoria-calendar:")));
  EXPECT_EQ(RecordOf(drive.bytes("CALENDAR/RMR06152.026"), 2, kLine), "two");
  // The icon key is month, day and year without leading zeros, so 1 July 2026 is "712026". It is
  // in record 2 because record 1 holds the settings that the calendar's start-up wrote.
  EXPECT_EQ(RecordOf(drive.bytes("CALENDAR/REMRICON.KVT"), 2, kIconRecordLength), "712026");
  EXPECT_EQ(RecordOf(drive.bytes("ALRMREMD.KVT"), 1, kAlarmRecordLength), "10:1507-02-2026Call");
}

// RunCalendar sets today in 2026, but --date moves the span to 1994-1995. A day has 1440 minutes,
// so the 1000 occurrences taken end at 16:39 on 1 January and all compete for that day's 15 lines,
// which leaves 985 out. Without the limit a rule with no end would run through two whole years of
// minutes.
TEST(ImportRules, RecurrenceSpanFollowsTheDateAndIsBounded) {
  TestDrive drive;
  // Every minute from 1 January 1994 with no end: the first 1000 are taken,
  // and the first day holds 15 of them.
  const std::string file = PutIcs(
      drive, "in.ics",
      Calendar({"BEGIN:VEVENT", "UID:m", "DTSTAMP:20260101T000000Z", "DTSTART:19940101T000000",
                "RRULE:FREQ=MINUTELY", "SUMMARY:Tick", "END:VEVENT"}));
  const CommandResult result = RunCalendar(drive, {"import", file, "--date", "03-03-1994"});
  EXPECT_EQ(result.status, kCalendarPartly);
  EXPECT_NE(result.err.find("recurs more than 1000 times in 1994-1995"), std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("left out: 01-01-1994 \"Tick\": 985 line(s) past line 15"),
            std::string::npos);
  const std::string day = drive.bytes("CALENDAR/RMR01011.994");
  EXPECT_EQ(RecordOf(day, 1, kLine), "00:00 Tick");
  EXPECT_EQ(RecordOf(day, 15, kLine), "00:14 Tick");
  // No second day file may appear, because the limit is reached within the first day, and no icon
  // file, because the event has no category.
  EXPECT_EQ(drive.hostNames("CALENDAR"), std::set<std::string>{"RMR01011.994"});
}

}  // namespace
}  // namespace zelvoria::testing
