// An iCalendar file as other calendar programs write it (fixtures/
// other_program.ics: folded lines, one folded inside a UTF-8 character,
// time zones given by VTIMEZONE, by name only and unknown, UTC times, text
// outside code page 437, recurrences, an over-long text and a to-do),
// imported into an empty drive in the zone of Berlin.
#include <gtest/gtest.h>

#include "tests/bridge/bridge_test_support.h"

namespace zelvoria::testing {
namespace {

constexpr int kLine = kReminderRecordLength;
constexpr int kAlarm = kAlarmRecordLength;
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

class OtherProgramFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(std::filesystem::path(ZELVORIA_FIXTURES) / "other_program.ics",
                               drive.outside() / "family.ics");
    result = RunCalendar(drive, {"import", "family.ics"});
  }
  std::string line(const char* file, int number) const {
    return RecordOf(drive.bytes(std::string("CALENDAR/") + file), number, kLine);
  }
  // Time, date and message of an alarm record.
  std::string alarm(int number) const {
    const std::string record = RecordOf(drive.bytes("ALRMREMD.KVT"), number, kAlarm);
    return record.substr(0, 5) + " " + record.substr(5, 10) + " " + TrimRight(record.substr(15));
  }

  LocalZone zone{kBerlin};
  TestDrive drive;
  CommandResult result;
};

TEST_F(OtherProgramFile, ImportsWithPartsCutAndLeftOutSaid) {
  EXPECT_EQ(result.status, kCalendarPartly) << result.out << result.err;
  // The packing list has 18 lines, three past line 15.
  EXPECT_NE(result.err.find("left out: 09-01-2026 \"Packing list\": 3 line(s) past line 15"),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("1 component(s) that are not events"), std::string::npos);
  EXPECT_NE(result.err.find("\"Ferien in "), std::string::npos);  // its alarm is left out
}

TEST_F(OtherProgramFile, ZonedTimesBecomeLocalTimes) {
  // 09:00 in New York (EDT, by the file's VTIMEZONE) on 16 March is 14:00 in
  // Berlin (still CET); the alarm rings 15 minutes before. The message is
  // the summary, cut to 50 characters and said so.
  EXPECT_EQ(alarm(1), "13:45 03-16-2026 Zahnarzt -- Dr. M\x81ller und noch ein langer Titel d");
  EXPECT_NE(result.err.find("cut: alarm 03-16-2026 13:45 message cut to 50"), std::string::npos);
  // 09:00 in Tokyo, a zone named without a VTIMEZONE: 02:00 in Berlin (CEST).
  EXPECT_EQ(alarm(2), "02:00 07-01-2026 Call with the Tokyo office");
  // 22:00 UTC on 20 June is the first minute of 21 June in Berlin; without
  // an alarm the event is a line of its day that begins with the time.
  EXPECT_EQ(line("RMR06212.026", 1), "00:00 Flight 400");
  // A zone nobody knows: its time is taken as local, and said.
  EXPECT_EQ(line("RMR07022.026", 1), "10:00 Rover window");
  EXPECT_NE(result.out.find("\"Olympus Mons Time\""), std::string::npos) << result.out;
}

TEST_F(OtherProgramFile, TextOutsideTheCodePageIsSpeltOrReplaced) {
  // The description repeats the summary as its first line, so it stands
  // alone. C with caron loses it, the euro is spelt, the smiling face is
  // the code page's picture 01h, the emoji has no form, sharp s is E1h.
  for (const char* day : {"RMR08102.026", "RMR08112.026", "RMR08122.026"}) {
    EXPECT_EQ(line(day, 1), "Ferien in Cechy: EUR 200, \x01, ?, \xE1") << day;
    EXPECT_EQ(line(day, 2), "A very long line of the description that goes on well past the sixt")
        << day;
    EXPECT_EQ(line(day, 3), "") << day;
  }
  EXPECT_NE(result.out.find("1 character(s) without a code page 437 form"), std::string::npos);
  EXPECT_NE(result.err.find("cut to 67 characters"), std::string::npos);
  // Its category "Reminder" gives each of its three days the icon.
  const std::string icons = drive.bytes("CALENDAR/REMRICON.KVT");
  EXPECT_EQ(RecordOf(icons, 2, 11), "8102026");
  EXPECT_EQ(RecordOf(icons, 3, 11), "8112026");
  EXPECT_EQ(RecordOf(icons, 4, 11), "8122026");
  EXPECT_EQ(icons.size(), 4u * 11);
}

TEST_F(OtherProgramFile, RecurrencesAreExpandedOverThisYearAndTheNext) {
  // Weekly until 2 February, without 19 January.
  for (const char* day : {"RMR01052.026", "RMR01122.026", "RMR01262.026", "RMR02022.026"}) {
    EXPECT_EQ(line(day, 1), "Choir") << day;
  }
  EXPECT_FALSE(drive.exists("CALENDAR/RMR01192.026"));
  EXPECT_FALSE(drive.exists("CALENDAR/RMR02092.026"));
  // Yearly since 1960: only 2026 and 2027 (today is 15 June 2026).
  EXPECT_EQ(line("RMR07042.026", 1), "Birthday of Grandpa");
  EXPECT_EQ(line("RMR07042.027", 1), "Birthday of Grandpa");
  EXPECT_FALSE(drive.exists("CALENDAR/RMR07042.025"));
  EXPECT_FALSE(drive.exists("CALENDAR/RMR07041.960"));
  EXPECT_NE(result.out.find("\"Birthday of Grandpa\": recurring, expanded over 2026-2027 (2 "),
            std::string::npos)
      << result.out;
}

TEST_F(OtherProgramFile, FoldedLinesAreJoined) {
  EXPECT_EQ(line("RMR09012.026", 1), "Packing list");
  EXPECT_EQ(line("RMR09012.026", 10), "item 9");
  EXPECT_EQ(line("RMR09012.026", 15), "item 14");
}

}  // namespace
}  // namespace zelvoria::testing
