// The calendar's stored records: reminder file names and their 16 records,
// the icon keys, the alarm records and their due rule, the quotes and
// foot-notes; and that a write the drive refuses loses nothing.
#include <gtest/gtest.h>

#include <string>

#include "calendar/alarm_records.h"
#include "calendar/bottom_line_records.h"
#include "calendar/icon_keys.h"
#include "calendar/reminder_file.h"
#include "tests/calendar/calendar_files_run.h"

namespace zelvoria {
namespace {

using testing::CalendarFilesRun;
using testing::Records;

// Tests the functions that keep the calendar's records, without its screens: known bytes are put
// on a temporary drive, a function is called, and both the file and the copy in the state are
// compared. Records have a fixed length and no separators, so record n starts at (n - 1) * length
// and a wrong length moves all that follows. The quote and foot-note files must be on the drive
// before OpenBottomLine is called. Writes are refused by read-only files or by a nearly full disk,
// and must then leave the file and the state as they were.
const std::string kBlankReminder(16 * 67, ' ');
// A file the calendar creates gets an upper-case host name, as DOS writes it.
const std::string kNotesOnDrive = "CALENDAR/FNOTES.KVT";

// The year's first digit ends the name and the other three are the extension: 14 February 1994
// gives RMR0214, then 1, then .994. Each name is also read back, so the two functions must stay in
// step.
TEST(ReminderFileTest, NamesCarryMonthDayAndTheYearSplitByTheDot) {
  struct Case {
    int month, day, year;
    const char* name;
  };
  for (const Case& c : {Case{2, 14, 1994, "RMR02141.994"}, Case{3, 5, 2001, "RMR03052.001"},
                        Case{12, 31, 1899, "RMR12311.899"}, Case{1, 1, 2100, "RMR01012.100"}}) {
    EXPECT_EQ(ReminderFileName(c.month, c.day, c.year), c.name);
    int month = 0, day = 0, year = 0;
    ASSERT_TRUE(ReminderFileDay(c.name, month, day, year)) << c.name;
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(year, c.year);
  }
  int month = 0, day = 0, year = 0;
  // In turn: a letter in place of the year's first digit, no dot, a missing digit before the dot,
  // and an extension of two digits.
  for (const char* bad : {"RMR0214X.994", "RMR02141994", "RMR0214.994", "RMR02141.99"}) {
    EXPECT_FALSE(ReminderFileDay(bad, month, day, year)) << bad;
  }
}

TEST(ReminderFileTest, ANewFileHasSixteenBlankRecordsAndKeepsEachLine) {
  CalendarFilesRun run;
  ReminderFile file(run.machine->dos(), "C:\\CALENDAR\\RMR02141.994");
  ASSERT_TRUE(file.open());
  EXPECT_EQ(run.drive.bytes("CALENDAR/RMR02141.994"), kBlankReminder);
  EXPECT_TRUE(file.allBlank());
  EXPECT_EQ(file.storeLine(3, "dentist at 9"), 0);
  EXPECT_FALSE(file.allBlank());
  EXPECT_EQ(file.readLines()[2], testing::Records({"dentist at 9"}, 67));
  file.close();
  std::string expected = kBlankReminder;
  // 12 is the length of the text; the other 55 bytes of the record stay spaces.
  expected.replace(2 * 67, 12, "dentist at 9");
  EXPECT_EQ(run.drive.bytes("CALENDAR/RMR02141.994"), expected);
}

// A file of two records stays at 134 bytes, and the records it lacks read as 67 spaces. readLines
// is called here without an open() before it.
TEST(ReminderFileTest, AFileWithRecordsIsNotExtended) {
  CalendarFilesRun run;
  const std::string short_file = Records({"one", "two"}, 67);
  run.drive.put("CALENDAR/RMR02141.994", short_file);
  ReminderFile file(run.machine->dos(), "C:\\CALENDAR\\RMR02141.994");
  EXPECT_EQ(file.readLines()[1], Records({"two"}, 67));
  EXPECT_EQ(file.readLines()[14], std::string(67, ' '));
  file.close();
  EXPECT_EQ(run.drive.bytes("CALENDAR/RMR02141.994"), short_file);
}

TEST(ReminderFileTest, ARefusedLineLeavesTheFileAsItWas) {
  CalendarFilesRun run;
  const std::string stored = Records({"keep me"}, 67) + std::string(15 * 67, ' ');
  run.drive.put("CALENDAR/RMR02141.994", stored);
  run.drive.makeReadOnly("CALENDAR/RMR02141.994");
  ReminderFile file(run.machine->dos(), "C:\\CALENDAR\\RMR02141.994");
  // A read-only file still opens, so the refusal appears at the write, as a result other than 0.
  ASSERT_TRUE(file.open());
  EXPECT_NE(file.storeLine(1, "changed"), 0);
  EXPECT_EQ(file.readLines()[0], Records({"keep me"}, 67));
  file.close();
  EXPECT_EQ(run.drive.bytes("CALENDAR/RMR02141.994"), stored);
}

// RemrIcon.KVT with its settings record and the given keys.
std::string IconFile(std::initializer_list<std::string> keys) {
  // Record 1 has the same 11 bytes as a key but holds settings: eight columns, the design in two
  // and the border flag in the last.
  std::string out = "        3 0";
  for (const std::string& key : keys) out += Records({key}, 11);
  return out;
}

// SwitchIconKey adds a key that is missing and blanks one that is present. The blanked record
// stays in the file and the next key goes behind it, so the other records keep their numbers.
TEST(IconKeysTest, RemindAppendsThenBlanksAndTheBlankRecordIsNotReused) {
  CalendarFilesRun run;
  run.drive.put("CALENDAR/RemrIcon.KVT", IconFile({"1111994"}));
  IconChange on = SwitchIconKey(*run.state, "2141994");
  EXPECT_FALSE(on.removed);
  EXPECT_EQ(on.error, 0);
  EXPECT_EQ(run.drive.bytes("CALENDAR/RemrIcon.KVT"), IconFile({"1111994", "2141994"}));
  // Entry 0 stands for the settings record, so the key in record 3 is IconKeys[2]. In memory a key
  // is padded to 8 characters, in the file to 11.
  ASSERT_EQ(run.state->IconKeys.size(), 3u);
  EXPECT_EQ(run.state->IconKeys[2], "2141994 ");

  IconChange off = SwitchIconKey(*run.state, "2141994");
  EXPECT_TRUE(off.removed);
  EXPECT_EQ(run.drive.bytes("CALENDAR/RemrIcon.KVT"), IconFile({"1111994", ""}));
  EXPECT_EQ(run.state->IconKeys[2], "        ");

  SwitchIconKey(*run.state, "351994");
  EXPECT_EQ(run.drive.bytes("CALENDAR/RemrIcon.KVT"), IconFile({"1111994", "", "351994"}));
  EXPECT_EQ(run.state->IconStyle, 3);
}

// With the key stored twice, one call blanks record 2 and leaves record 4. A key that is not in
// the file reports removed as false and leaves the bytes alone.
TEST(IconKeysTest, DelBlanksOnlyTheFirstRecordOfTheKey) {
  CalendarFilesRun run;
  run.drive.put("CALENDAR/RemrIcon.KVT", IconFile({"2141994", "1111994", "2141994"}));
  IconChange removed = RemoveIconKey(*run.state, "2141994");
  EXPECT_TRUE(removed.removed);
  EXPECT_EQ(run.drive.bytes("CALENDAR/RemrIcon.KVT"), IconFile({"", "1111994", "2141994"}));
  IconChange none = RemoveIconKey(*run.state, "351994");
  EXPECT_FALSE(none.removed);
  EXPECT_EQ(run.drive.bytes("CALENDAR/RemrIcon.KVT"), IconFile({"", "1111994", "2141994"}));
}

TEST(IconKeysTest, DesignAndBorderSwitchKeepTheOtherFieldsOfRecordOne) {
  CalendarFilesRun run;
  run.drive.put("CALENDAR/RemrIcon.KVT", IconFile({"2141994"}));
  EXPECT_EQ(StoreIconStyle(*run.state, 12), 0);
  EXPECT_EQ(run.state->IconStyle, 12);
  // Design 12 fills both of its columns, so it stands directly before the border flag "0"; design
  // 7 takes the first column and leaves a space in the second.
  EXPECT_EQ(run.drive.bytes("CALENDAR/RemrIcon.KVT").substr(0, 11), "        120");
  EXPECT_EQ(StoreIconStyle(*run.state, 7), 0);
  EXPECT_EQ(run.drive.bytes("CALENDAR/RemrIcon.KVT").substr(0, 11), "        7 0");
  EXPECT_EQ(SwitchBorders(*run.state), 0);
  EXPECT_EQ(run.state->BordersFlag, "1");
  EXPECT_EQ(run.drive.bytes("CALENDAR/RemrIcon.KVT").substr(0, 11), "        7 1");
  EXPECT_EQ(SwitchBorders(*run.state), 0);
  EXPECT_EQ(run.state->BordersFlag, "0");
  // The key in record 2 must survive the four writes to record 1.
  EXPECT_EQ(run.drive.bytes("CALENDAR/RemrIcon.KVT"), "        7 0" + Records({"2141994"}, 11));
}

TEST(IconKeysTest, ARefusedWriteChangesNeitherTheFileNorTheState) {
  CalendarFilesRun run;
  run.drive.put("CALENDAR/RemrIcon.KVT", IconFile({"2141994"}));
  run.drive.makeReadOnly("CALENDAR/RemrIcon.KVT");
  // Set by hand so that a flag changed in spite of the refused write would show in the check at
  // the end.
  run.state->BordersFlag = "0";
  // The first key is missing and would be appended, the second is present and would be blanked;
  // both ways of writing must report the refusal.
  EXPECT_NE(SwitchIconKey(*run.state, "351994").error, 0);
  EXPECT_NE(SwitchIconKey(*run.state, "2141994").error, 0);
  EXPECT_NE(StoreIconStyle(*run.state, 5), 0);
  EXPECT_NE(SwitchBorders(*run.state), 0);
  EXPECT_EQ(run.drive.bytes("CALENDAR/RemrIcon.KVT"), IconFile({"2141994"}));
  EXPECT_EQ(run.state->IconStyle, 3);
  EXPECT_EQ(run.state->BordersFlag, "0");
  // Two entries, the settings and the stored key: the refused one was not added and the other was
  // not blanked.
  ASSERT_EQ(run.state->IconKeys.size(), 2u);
  EXPECT_EQ(run.state->IconKeys[1], "2141994 ");
}

// An alarm rings when its date and time are not later than now. An earlier day rings whatever its
// time, and the current minute counts, so 10:30 rings at 10:30:12. Dates are stored with the month
// first but compared by year first: 01-10-1995 is still to come and 12-31-1993 is past. The mark
// of a freed record, 25:00 on 99-99-9999, does not ring.
TEST(AlarmRecordsTest, WhichAlarmsRingOnFebruaryFourteenthAtHalfPastTen) {
  struct Case {
    const char* time;
    const char* date;
    bool due;
  };
  for (const Case& c : {Case{"10:00", "02-13-1994", true}, Case{"09:30", "02-14-1994", true},
                        Case{"10:30", "02-14-1994", true}, Case{"11:00", "02-14-1994", false},
                        Case{"09:00", "01-10-1995", false}, Case{"23:59", "12-31-1993", true},
                        Case{"09:00", "03-01-1994", false}, Case{"25:00", "99-99-9999", false},
                        // Typed with a one-digit hour in an older file.
                        Case{"9:30", "02-14-1994", true}, Case{"10:", "02-14-1994", true}}) {
    EXPECT_EQ(AlarmDue(c.time, c.date, "02-14-1994", "10:30:12"), c.due) << c.time << " " << c.date;
  }
}

// A part shorter than two characters gets zeros in front and an empty minute becomes 00. Parts are
// not checked for being numbers: "1:" already has two characters and stays, which gives "1::03".
// TwoDigitTime does the same for a time already joined: "9:30" gets its zero, the others pass
// unchanged.
TEST(AlarmRecordsTest, HoursAndMinutesAreStoredWithTwoDigits) {
  struct Case {
    const char* hour;
    const char* minute;
    const char* time;
  };
  for (const Case& c : {Case{"9", "30", "09:30"}, Case{"10", "5", "10:05"}, Case{"10", "", "10:00"},
                        Case{"07", "45", "07:45"}, Case{"1:", "3", "1::03"}}) {
    EXPECT_EQ(AlarmTime(c.hour, c.minute), c.time) << c.hour << ":" << c.minute;
  }
  EXPECT_EQ(TwoDigitTime("9:30"), "09:30");
  EXPECT_EQ(TwoDigitTime("25:00"), "25:00");
  EXPECT_EQ(TwoDigitTime("ab:cd"), "ab:cd");
}

// A record is 5 bytes of time, 10 of date and 50 of message, 65 in all. Freeing overwrites it with
// 25:00, 99-99-9999 and a blank message instead of taking it out, so later alarms keep their
// numbers.
TEST(AlarmRecordsTest, ANewAlarmTakesTheFirstFreedRecordElseItIsAppended) {
  CalendarFilesRun run;
  const std::string alarm1 = "10:0002-13-1994" + Records({"call"}, 50);
  const std::string freed = "25:0099-99-9999" + std::string(50, ' ');
  run.drive.put("AlrmRemd.KVT", alarm1 + freed);

  EXPECT_EQ(StoreAlarm(*run.state, "09:30", "02-14-1994", "No Message!"), 0);
  const std::string alarm2 = "09:3002-14-1994" + Records({"No Message!"}, 50);
  // The freed second record was reused, so the file is still 2 * 65 = 130 bytes long.
  EXPECT_EQ(run.drive.bytes("AlrmRemd.KVT"), alarm1 + alarm2);
  ASSERT_EQ(run.state->alarms.count, 2);
  EXPECT_EQ(run.state->alarms.time[1], "09:30");
  // In the list the message comes without the spaces that fill it up to 50 in the file.
  EXPECT_EQ(run.state->alarms.message[1], "No Message!");

  EXPECT_EQ(StoreAlarm(*run.state, "11:00", "02-14-1994", "lunch"), 0);
  const std::string alarm3 = "11:0002-14-1994" + Records({"lunch"}, 50);
  EXPECT_EQ(run.drive.bytes("AlrmRemd.KVT"), alarm1 + alarm2 + alarm3);

  // Alarms are numbered from 1 here, while the state's arrays start at 0.
  EXPECT_EQ(FreeAlarm(*run.state, 1), 0);
  EXPECT_EQ(run.drive.bytes("AlrmRemd.KVT"), freed + alarm2 + alarm3);
  EXPECT_EQ(StoreAlarm(*run.state, "12:00", "02-15-1994", "again"), 0);
  // The first record is the one just freed, so the new alarm lands there and not at the end.
  EXPECT_EQ(run.drive.bytes("AlrmRemd.KVT").substr(0, 65),
            "12:0002-15-1994" + Records({"again"}, 50));
}

// Covers both kinds of write, appending a record and marking one as freed. The count stays 1, so
// the list does not show an alarm that is not on the drive.
TEST(AlarmRecordsTest, ARefusedAlarmIsReportedAndTheListShowsOnlyWhatIsKept) {
  CalendarFilesRun run;
  const std::string alarm1 = "10:0002-13-1994" + Records({"call"}, 50);
  run.drive.put("AlrmRemd.KVT", alarm1);
  run.drive.makeReadOnly("AlrmRemd.KVT");
  EXPECT_NE(StoreAlarm(*run.state, "09:30", "02-14-1994", "lost?"), 0);
  EXPECT_NE(FreeAlarm(*run.state, 1), 0);
  EXPECT_EQ(run.drive.bytes("AlrmRemd.KVT"), alarm1);
  EXPECT_EQ(run.state->alarms.count, 1);
}

// Each test starts with a new drive holding three quotes. The file is put there before the bottom
// line is opened, because the calendar has its quote count, 3, from then on.
class BottomLineRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.drive.put("CALENDAR/quotes.kvt", Records({"first", "second", "third"}, 38));
    run.OpenBottomLine();
  }
  std::string Quotes() const { return run.drive.bytes("CALENDAR/quotes.kvt"); }
  CalendarFilesRun run;
};

// A new quote also becomes the shown one: number, count and text move together, and the text is
// kept padded to 38 as in the file.
TEST_F(BottomLineRecordsTest, EndOfListAppendsAsNumberFour) {
  ASSERT_EQ(run.state->quote_count, 3);
  EXPECT_EQ(AppendQuote(*run.state, "fourth"), 0);
  EXPECT_EQ(run.state->QuoteNumber, 4);
  EXPECT_EQ(run.state->quote_count, 4);
  EXPECT_EQ(run.state->QuoteText, Records({"fourth"}, 38));
  EXPECT_EQ(Quotes(), Records({"first", "second", "third", "fourth"}, 38));
}

// The steps build on each other. Number 2 is replaced; 9 is past the end, so the quote is appended
// and QuoteNumber becomes 4, not 9; 0 and -3 return -1 and leave the number and the four quotes
// alone.
TEST_F(BottomLineRecordsTest, OverwriteReplacesAppendsOrKeepsNothing) {
  EXPECT_EQ(OverwriteQuote(*run.state, "new second", 2), 0);
  EXPECT_EQ(run.state->QuoteNumber, 2);
  EXPECT_EQ(run.state->QuoteText, Records({"new second"}, 38));
  EXPECT_EQ(Quotes(), Records({"first", "new second", "third"}, 38));

  EXPECT_EQ(OverwriteQuote(*run.state, "ninth", 9), 0);
  EXPECT_EQ(run.state->QuoteNumber, 4);
  EXPECT_EQ(Quotes(), Records({"first", "new second", "third", "ninth"}, 38));

  for (int number : {0, -3}) {
    EXPECT_EQ(OverwriteQuote(*run.state, "nothing", number), -1);
    EXPECT_EQ(run.state->QuoteNumber, 4);
    EXPECT_EQ(Quotes(), Records({"first", "new second", "third", "ninth"}, 38));
  }
}

// No notes file exists at first, so the calendar creates it with 12 records of 40 bytes. Record 1
// is split into 38 bytes of note and 2 of mode, and a write to either part must leave the other.
TEST_F(BottomLineRecordsTest, DecembersNoteGoesToRecordTwelveAndTheModeKeepsJanuarysNote) {
  EXPECT_EQ(StoreFootNote(*run.state, 1, "January note"), 0);
  EXPECT_EQ(StoreFootNote(*run.state, 12, "December note"), 0);
  // The shown text is 38 long although record 12 stores the note over 40.
  EXPECT_EQ(run.state->FootNoteText, Records({"December note"}, 38));
  std::string notes = run.drive.bytes(kNotesOnDrive);
  ASSERT_EQ(notes.size(), 12u * 40);
  EXPECT_EQ(notes.substr(0, 40), Records({"January note"}, 38) + "0 ");
  EXPECT_EQ(notes.substr(11 * 40, 40), Records({"December note"}, 40));

  EXPECT_EQ(StoreQuoteMode(*run.state, 1), 0);
  EXPECT_EQ(run.drive.bytes(kNotesOnDrive).substr(0, 40), Records({"January note"}, 38) + " 1");
  EXPECT_EQ(StoreQuoteMode(*run.state, 0), 0);
  // Bytes 38 and 39 are the mode. It was "0 " in the new file and is " 0" after being switched on
  // and off, the one difference from the bytes read earlier.
  notes.replace(38, 2, " 0");
  EXPECT_EQ(run.drive.bytes(kNotesOnDrive), notes);
}

TEST(BottomLineRefusedTest, RefusedQuotesAndNotesChangeNothing) {
  CalendarFilesRun run;
  const std::string quotes = Records({"first"}, 38);
  const std::string notes = Records({"", "February"}, 40);
  run.drive.put("CALENDAR/quotes.kvt", quotes);
  run.drive.put("CALENDAR/Fnotes.kvt", notes);
  // Made read-only before the files are opened, so the calendar has to open files it cannot write
  // to.
  run.drive.makeReadOnly("CALENDAR/quotes.kvt");
  run.drive.makeReadOnly("CALENDAR/Fnotes.kvt");
  run.OpenBottomLine();
  // Gives the state a shown quote, so that a refused write which still changed the number or text
  // would be noticed.
  run.state->QuoteNumber = 1;
  run.state->QuoteText = quotes;
  EXPECT_NE(AppendQuote(*run.state, "more"), 0);
  EXPECT_NE(OverwriteQuote(*run.state, "other", 1), 0);
  EXPECT_NE(StoreFootNote(*run.state, 2, "other"), 0);
  EXPECT_NE(StoreQuoteMode(*run.state, 1), 0);
  EXPECT_EQ(run.state->QuoteNumber, 1);
  EXPECT_EQ(run.state->QuoteText, quotes);
  EXPECT_EQ(run.state->quote_count, 1);
  EXPECT_EQ(run.drive.bytes("CALENDAR/quotes.kvt"), quotes);
  EXPECT_EQ(run.drive.bytes("CALENDAR/Fnotes.kvt"), notes);
}

}  // namespace
}  // namespace zelvoria

namespace zelvoria {
namespace {

using testing::CalendarFilesRun;
using testing::Records;

// A disk with room for 10 more bytes: no record that grows a file fits.
TEST(FullDiskTest, RecordsThatDoNotFitAreRefusedAndTheFilesStayWhole) {
  // The three files below total 38 + 65 + 11 = 114 bytes, so put fills the drive outside the limit
  // of 10; the limit meets what the calendar writes.
  CalendarFilesRun run(10);
  const std::string quotes = Records({"first"}, 38);
  const std::string alarm = "10:0002-13-1994" + Records({"call"}, 50);
  const std::string icons = "        3 0";
  run.drive.put("CALENDAR/quotes.kvt", quotes);
  run.drive.put("AlrmRemd.KVT", alarm);
  run.drive.put("CALENDAR/RemrIcon.KVT", icons);
  run.OpenBottomLine();

  EXPECT_NE(AppendQuote(*run.state, "more"), 0);
  EXPECT_EQ(run.state->quote_count, 1);
  EXPECT_NE(StoreAlarm(*run.state, "09:30", "02-14-1994", "No Message!"), 0);
  EXPECT_EQ(run.state->alarms.count, 1);
  // The tightest case: a key record takes 11 bytes, one more than there is room for.
  EXPECT_NE(SwitchIconKey(*run.state, "2141994").error, 0);
  ASSERT_EQ(run.state->IconKeys.size(), 1u);
  // A new day's file cannot get its 16 records: it stays empty, not cut.
  ReminderFile day(run.machine->dos(), "C:\\CALENDAR\\RMR02141.994");
  // Storing a line in a new file first needs 16 * 67 = 1072 bytes. The file itself may appear, but
  // it must hold nothing, since a cut one would leave a broken record.
  EXPECT_NE(day.storeLine(1, "dentist at 9"), 0);
  day.close();
  EXPECT_EQ(run.drive.bytes("CALENDAR/RMR02141.994"), "");

  EXPECT_EQ(run.drive.bytes("CALENDAR/quotes.kvt"), quotes);
  EXPECT_EQ(run.drive.bytes("AlrmRemd.KVT"), alarm);
  EXPECT_EQ(run.drive.bytes("CALENDAR/RemrIcon.KVT"), icons);
  // Overwriting in place needs no room and still works.
  EXPECT_EQ(OverwriteQuote(*run.state, "changed", 1), 0);
  EXPECT_EQ(run.drive.bytes("CALENDAR/quotes.kvt"), Records({"changed"}, 38));
}

}  // namespace
}  // namespace zelvoria
