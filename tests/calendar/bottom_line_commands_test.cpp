// Commands 11 and 12 on a drive with three quotes: the prompt, End of list
// and Overwrite (2, 9 and 0), the mode switch stored as " 0" / " 1", and the
// foot-note of the shown month.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calendar/calendar_script.h"
#include "tests/calendar/screen_text.h"

namespace zelvoria::testing {
namespace {

// Plays key and mouse scripts through the whole calendar on a temporary drive, then compares the
// bytes left in the quote and foot-note files and the text on the bottom line. InQuoteMode and
// Script put the files on the drive before the calendar starts; files and pixels are read once Run
// has returned. Quotes and Notes build both the starting files and the expected ones, so a changed
// record length must be changed there too. TextMismatch returns an empty string when the screen
// shows the text in the given place and colours.
const std::vector<std::string> kThree = {"first quote", "second quote", "third quote"};

// The records follow each other without separators, so quote n starts at byte (n - 1) * 38 and
// three quotes make 114 bytes.
std::string Quotes(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& text : texts) out += Record(text, 38);
  return out;
}

// Fnotes.kvt with `january` as January's note and the mode field `mode`.
std::string Notes(const std::string& january, const std::string& mode) {
  // `mode` must be two characters: record 1 is 38 bytes of note plus the mode, and a shorter or
  // longer field would shift the eleven blank records behind it. The whole is 12 * 40 = 480 bytes.
  return Record(january, 38) + mode + std::string(11 * 40, ' ');
}

// With the mode field at " 1" the calendar starts on quotes, so the same script keys edit a quote
// and not the month's note.
DorvaneSetup InQuoteMode(const std::string& script) {
  return Script(script, [](TestDrive& drive) {
    drive.put("CALENDAR/quotes.kvt", Quotes(kThree));
    drive.put("CALENDAR/Fnotes.kvt", Notes("", " 1"));
  });
}

std::string QuoteFile(const DorvaneRun& run) {
  // bytes() is const but drive() is called here on a const run, hence the cast; the runs passed in
  // are themselves non-const objects.
  return const_cast<DorvaneRun&>(run).drive().bytes("CALENDAR/quotes.kvt");
}

// Ends where the choice between End of list and Overwrite is waiting. Each test adds its own
// answer: Enter takes End of list, a click at 403,304 takes Overwrite.
const std::string kNewQuote = "wait 1\nkey q\nwait 0.3\ntype a new quote\nkey enter\nwait 0.3\n";

// With three quotes stored the number offered is 3 + 1 = 4. The script stops while the prompt is
// open, so the prompt is still on the screen to be read.
TEST(BottomLineCommandsTest, ThePromptOffersTheNextQuoteNumberBesideTheKeys) {
  DorvaneRun run(InQuoteMode("wait 1\nkey q\nwait 0.5\n"));
  run.Run();
  EXPECT_EQ(TextMismatch(run, "Enter Quote # 4", 284, 281, 8, 7, 8), "");
  EXPECT_EQ(TextMismatch(run, "Keys to use", 115, 92, 7, 0, 8), "");
  EXPECT_EQ(TextMismatch(run, "Home   End", 118, 130, 15, 7, 8), "");
}

TEST(BottomLineCommandsTest, EndOfListAppendsTheQuoteAsNumberFourAndShowsIt) {
  DorvaneRun run(InQuoteMode(kNewQuote + "key enter\nwait 1\n"));
  run.Run();
  EXPECT_EQ(QuoteFile(run), Quotes({"first quote", "second quote", "third quote", "a new quote"}));
  // The text is padded to the full 38 places, so the tail of a longer quote shown earlier would
  // also count as a mismatch.
  EXPECT_EQ(TextMismatch(run, Record("a new quote", 38), 194, 324, 7, 0, 8), "");
  EXPECT_EQ(TextMismatch(run, "4", 438, 301, 7, 0, 8), "");
}

// A number within the list replaces that quote, 9 lies past the end and is appended as number 4,
// and 0 or -1 leaves the file as it was.
TEST(BottomLineCommandsTest, OverwriteReplacesAppendsOrDropsTheQuote) {
  struct Case {
    const char* number;
    std::vector<std::string> quotes;
    const char* shown_number;  // nullptr: the line shows what it showed before
  };
  const Case cases[] = {
      {"2", {"first quote", "a new quote", "third quote"}, "2"},
      {"9", {"first quote", "second quote", "third quote", "a new quote"}, "4"},
      {"0", kThree, nullptr},
      {"-1", kThree, nullptr},
  };
  for (const Case& c : cases) {
    // A new run for each case gives it a drive with the three original quotes, so no case sees
    // what the one before stored.
    DorvaneRun run(InQuoteMode(kNewQuote + "click 403 304\nwait 0.3\ntype " + c.number +
                               "\nkey enter\nwait 1\n"));
    run.Run();
    EXPECT_EQ(QuoteFile(run), Quotes(c.quotes)) << c.number;
    if (c.shown_number != nullptr) {
      EXPECT_EQ(TextMismatch(run, Record("a new quote", 38), 194, 324, 7, 0, 8), "") << c.number;
      EXPECT_EQ(TextMismatch(run, c.shown_number, 438, 301, 7, 0, 8), "") << c.number;
    }
  }
}

// Enter on an empty text ends the command without a record; the notes file is compared as well
// because it holds the mode, which must stay " 1".
TEST(BottomLineCommandsTest, AnEmptyQuoteChangesNeitherFile) {
  DorvaneRun run(InQuoteMode("wait 1\nkey q\nwait 0.3\nkey enter\nwait 1\n"));
  run.Run();
  EXPECT_EQ(QuoteFile(run), Quotes(kThree));
  EXPECT_EQ(run.drive().bytes("CALENDAR/Fnotes.kvt"), Notes("", " 1"));
}

TEST(BottomLineCommandsTest, SwitchingToQuotesAfterAStartInNoteModeShowsQuoteOne) {
  DorvaneRun run(Script("wait 1\nkey f1\nwait 1\n", [](TestDrive& drive) {
    drive.put("CALENDAR/quotes.kvt", Quotes(kThree));
    drive.put("CALENDAR/Fnotes.kvt", Notes("January's note", "0 "));
  }));
  run.Run();
  // The mode goes from "0 " to " 1" in place: it shares record 1 with January's note, whose 38
  // bytes must come through the write unchanged.
  EXPECT_EQ(run.drive().bytes("CALENDAR/Fnotes.kvt"), Notes("January's note", " 1"));
  EXPECT_EQ(TextMismatch(run, Record("first quote", 38), 194, 324, 7, 0, 8), "");
  EXPECT_EQ(TextMismatch(run, "1", 438, 301, 7, 0, 8), "");
  EXPECT_EQ(TextMismatch(run, "Quotes", 330, 301, 8, 7, 8), "");
}

// Two switches do not restore the starting bytes: the field began as "0 " and ends as " 0", which
// is how a switch writes note mode.
TEST(BottomLineCommandsTest, SwitchingTwiceStoresNoteModeAndKeepsJanuarysNote) {
  DorvaneRun run(Script("wait 1\nkey f1\nwait 0.5\nkey f1\nwait 1\n", [](TestDrive& drive) {
    drive.put("CALENDAR/quotes.kvt", Quotes(kThree));
    drive.put("CALENDAR/Fnotes.kvt", Notes("January's note", "0 "));
  }));
  run.Run();
  EXPECT_EQ(run.drive().bytes("CALENDAR/Fnotes.kvt"), Notes("January's note", " 0"));
  EXPECT_EQ(TextMismatch(run, "Notes", 335, 301, 8, 7, 8), "");
}

// No file is prepared, so the calendar makes the notes file itself, with its twelve records.
TEST(BottomLineCommandsTest, DecembersNoteGoesToRecordTwelveAndShowsTwelveInTheBox) {
  DorvaneSetup setup = Script("wait 1\nkey n\nwait 0.3\ntype the year ends\nkey enter\nwait 1\n");
  setup.month = 12;
  setup.day = 10;
  DorvaneRun run(setup);
  run.Run();
  const std::string notes = run.drive().bytes("CALENDAR/FNOTES.KVT");
  // Must stop the test on a wrong size, since substr(440) throws on a string shorter than 440
  // bytes.
  ASSERT_EQ(notes.size(), 480u);
  EXPECT_EQ(notes.substr(0, 440), Record("", 38) + "0 " + std::string(10 * 40, ' '));
  // Record 12 starts at 11 * 40 = 440. It has no mode field, so the note is padded to 40 here and
  // not to 38.
  EXPECT_EQ(notes.substr(440), Record("the year ends", 40));
  EXPECT_EQ(TextMismatch(run, Record("the year ends", 38), 194, 324, 7, 0, 8), "");
  // Two digits start at 433, five pixels left of the 438 used for a one-digit number.
  EXPECT_EQ(TextMismatch(run, "12", 433, 301, 7, 0, 8), "");
}

}  // namespace
}  // namespace zelvoria::testing
