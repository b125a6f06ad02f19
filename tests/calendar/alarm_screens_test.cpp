// Alarms in the running calendar on 14 February 1994: which records ring at
// 10:30 and in what order, Enter frees a record, an alarm left alone rings
// again after the panel's wait, and a new alarm typed on the reminder
// screen is stored with a two-digit hour in the first free record.
#include <gtest/gtest.h>

#include <string>

#include "calendar/alarm_screens.h"
#include "tests/calendar/calendar_script.h"
#include "tests/calendar/screen_text.h"

namespace zelvoria::testing {
namespace {

std::string Alarm(const std::string& time, const std::string& date, const std::string& message) {
  return time + date + Record(message, 50);
}
const std::string kFreed = Alarm("25:00", "99-99-9999", "");

const std::string kTable =
    Alarm("10:00", "02-13-1994", "yesterday") + Alarm("09:30", "02-14-1994", "this morning") +
    Alarm("11:00", "02-14-1994", "later today") + Alarm("09:00", "01-10-1995", "next year");

DorvaneSetup TableAtHalfPastTen(const std::string& script) {
  return At(10, 30, Script(script, [](TestDrive& drive) { drive.put("AlrmRemd.KVT", kTable); }));
}

TEST(AlarmScreensTest, YesterdaysAlarmRingsFirstWithItsTimeAndMessage) {
  DorvaneRun run(StoppedAt(1.0, TableAtHalfPastTen("")));
  run.Run();
  EXPECT_EQ(TextMismatch(run, "Alarm!  10:00", 262, 214, 15, 4, 14), "");
  EXPECT_EQ(TextMismatch(run, "Press ENTER to continue!", 217, 234, 8, 7, 14), "");
  EXPECT_EQ(TextMismatch(run, "yesterday", 114, 316, 15, 7, 8), "");
  EXPECT_EQ(run.host().attentionRequests(), 1);
}

TEST(AlarmScreensTest, EnterFreesTheRungRecordsAndTheNextOneRings) {
  DorvaneRun run(StoppedAt(2.0, TableAtHalfPastTen("wait 0.5\nkey enter\n")));
  run.Run();
  EXPECT_EQ(TextMismatch(run, "Alarm!  09:30", 262, 214, 15, 4, 14), "");
  EXPECT_EQ(TextMismatch(run, "this morning", 114, 316, 15, 7, 8), "");
  EXPECT_EQ(run.drive().bytes("AlrmRemd.KVT"), kFreed + kTable.substr(65));
}

TEST(AlarmScreensTest, OnlyThePastAndTheDueAlarmsRing) {
  DorvaneRun run(TableAtHalfPastTen("wait 0.5\nkey enter\nwait 0.5\nkey enter\nwait 2\n"));
  run.Run();
  EXPECT_EQ(run.host().attentionRequests(), 2);
  EXPECT_EQ(run.drive().bytes("AlrmRemd.KVT"), kFreed + kFreed + kTable.substr(130));
  // The panels are gone: the month title shows again.
  EXPECT_EQ(TextMismatch(run, "February, 1994", 226, 11, 7, 0, 16), "");
}

TEST(AlarmScreensTest, ThePanelWaitsThirtySecondsAndAnAlarmLeftAloneRingsAgain) {
  const std::string one = Alarm("09:30", "02-14-1994", "this morning");
  auto prepare = [&](TestDrive& drive) { drive.put("AlrmRemd.KVT", one); };
  // The first panel opens within the first second of the run.
  DorvaneRun still_up(StoppedAt(kAlarmWaitSeconds - 0.5, At(10, 30, Script("", prepare))));
  still_up.Run();
  EXPECT_EQ(still_up.host().attentionRequests(), 1);

  DorvaneRun again(StoppedAt(kAlarmWaitSeconds + 2, At(10, 30, Script("", prepare))));
  again.Run();
  EXPECT_EQ(again.host().attentionRequests(), 2);
  EXPECT_EQ(TextMismatch(again, "Alarm!  09:30", 262, 214, 15, 4, 14), "");
  EXPECT_EQ(again.drive().bytes("AlrmRemd.KVT"), one);
}

TEST(AlarmScreensTest, TheClockUnderARingingAlarmShowsItsMinute) {
  // The clock column, right of the message panel, as "10:31" draws it.
  auto clock = [](DorvaneRun& run) {
    std::vector<int> pixels;
    for (int y = 296; y <= 335; ++y) {
      for (int x = 527; x <= 589; ++x) pixels.push_back(run.Pixel(x, y));
    }
    return pixels;
  };
  DorvaneSetup plain = StoppedAt(1.0, At(10, 31, Script("")));
  plain.seconds += 5;
  DorvaneRun shown(plain);
  shown.Run();
  const std::vector<int> ten_thirty_one = clock(shown);

  const std::string alarm = Alarm("10:31", "02-14-1994", "standup");
  // Start seconds put the minute's turn at every phase of the loop's pass.
  for (int start = 0; start < 10; ++start) {
    DorvaneSetup setup = StoppedAt(
        12.0, At(10, 30, Script("", [&](TestDrive& drive) { drive.put("AlrmRemd.KVT", alarm); })));
    setup.seconds += 50 + start + start / 10.0;
    DorvaneRun run(setup);
    run.Run();
    ASSERT_EQ(run.host().attentionRequests(), 1) << start;
    EXPECT_EQ(TextMismatch(run, "Alarm!  10:31", 262, 214, 15, 4, 14), "") << start;
    EXPECT_EQ(clock(run), ten_thirty_one) << "start 10:30:" << 50 + start;
  }
}

// The Alarm button of the reminder screen of today, the 14th.
const std::string kAlarmEntry = "wait 1\nkey enter\nwait 0.5\nkey alt+a\nwait 0.3\n";

TEST(AlarmScreensTest, AOneDigitHourIsStoredWithTwoDigitsInTheFreedRecordAndRingsOnItsDay) {
  const std::string next_year = Alarm("09:00", "01-10-1995", "next year");
  DorvaneRun run(StoppedAt(
      65, At(9, 29,
             Script(kAlarmEntry + "type 9\nkey enter\ntype 30\nkey enter\nwait 0.3\n"
                                  "key enter\nwait 0.3\nkey esc\n",
                    [&](TestDrive& drive) { drive.put("AlrmRemd.KVT", kFreed + next_year); }))));
  run.Run();
  EXPECT_EQ(run.drive().bytes("AlrmRemd.KVT"),
            Alarm("09:30", "02-14-1994", "No Message!") + next_year);
  // At 09:30 it rings.
  EXPECT_EQ(run.host().attentionRequests(), 1);
  EXPECT_EQ(TextMismatch(run, "Alarm!  09:30", 262, 214, 15, 4, 14), "");
}

TEST(AlarmScreensTest, TheEntryPanelAsksForTheTime) {
  DorvaneRun run(StoppedAt(5, At(9, 0, Script(kAlarmEntry))));
  run.Run();
  EXPECT_EQ(TextMismatch(run, "Enter Time", 391, 240, 14, 7, 8), "");
  EXPECT_EQ(TextMismatch(run, "HH", 410, 205, 15, 7, 8), "");
  EXPECT_EQ(run.Pixel(420, 228), 3);  // inside the hour box
}

TEST(AlarmScreensTest, AnEmptyHourWritesNothingAndATypedMessageIsKept) {
  DorvaneRun empty(At(9, 0, Script(kAlarmEntry + "key enter\nwait 0.3\nkey esc\nwait 1\n")));
  empty.Run();
  EXPECT_EQ(empty.drive().bytes("ALRMREMD.KVT"), "");

  DorvaneRun typed(At(9, 0,
                      Script(kAlarmEntry + "type 14\nkey enter\ntype 5\nkey enter\n"
                                           "wait 0.3\ntype lunch with Ann\nkey enter\n"
                                           "wait 0.3\nkey esc\nwait 1\n")));
  typed.Run();
  EXPECT_EQ(typed.drive().bytes("ALRMREMD.KVT"), Alarm("14:05", "02-14-1994", "lunch with Ann"));
}

}  // namespace
}  // namespace zelvoria::testing
