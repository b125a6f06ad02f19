// The help screen's words in their places, what closes it, and the credit
// panel of the title box.
#include <gtest/gtest.h>

#include <string>

#include "calendar/help_panels.h"
#include "tests/calendar/calendar_script.h"
#include "tests/calendar/screen_text.h"

namespace zelvoria::testing {
namespace {

// Checks the table alone, without starting a calendar.
TEST(HelpPanelsTest, EveryHighlightLiesOnItsWordInTheLine) {
  int highlights = 0;
  for (const HelpLine& line : HelpLines()) {
    for (const HelpHighlight& word : line.highlights) {
      ++highlights;
      // Characters are 8 pixels wide, so a word 16 pixels right of the text's left edge starts at
      // column 2.
      const int column = (word.x - kHelpTextX) / 8;
      // The division drops a remainder: an offset of 20 would also give column 2, and only this
      // check would notice.
      EXPECT_EQ((word.x - kHelpTextX) % 8, 0) << word.word;
      EXPECT_EQ(line.text.substr(static_cast<std::size_t>(column), word.word.size()), word.word)
          << line.text;
    }
  }
  // Keeps the loops from passing on an empty table; adding or removing a highlight means changing
  // this count.
  EXPECT_EQ(highlights, 11);
}

// The colour each character of a help line should have on the screen.
int CharacterColour(const HelpLine& line, int column) {
  for (const HelpHighlight& word : line.highlights) {
    // A word covers the columns from first up to, but not including, first plus its length: five
    // letters from column 2 cover 2 to 6. Where two highlights overlap, the earlier one in the
    // list wins.
    const int first = (word.x - kHelpTextX) / 8;
    if (column >= first && column < first + static_cast<int>(word.word.size())) return word.colour;
  }
  return line.colour;
}

TEST(HelpPanelsTest, EveryLineAndHighlightedWordIsDrawnInItsPlaceAndColour) {
  DorvaneRun run(Script("wait 1\nkey h\nwait 1\n"));
  // The script ends with the help still open, so the display keeps that screen for the checks.
  run.Run();
  EXPECT_EQ(TextMismatch(run, "Help", 511, 26, 2, 0, 8), "");
  for (const HelpLine& line : HelpLines()) {
    for (int column = 0; column < static_cast<int>(line.text.size()); ++column) {
      // Compared one character at a time, because the colour can change within a line.
      const std::string c(1, line.text[static_cast<std::size_t>(column)]);
      EXPECT_EQ(TextMismatch(run, c, kHelpTextX + 8 * column, line.y, CharacterColour(line, column),
                             7, 8),
                "")
          << line.text;
    }
  }
  // Spot checks against the table itself.
  EXPECT_EQ(TextMismatch(run, "TODAY", 250, 50, 14, 7, 8), "");
  // The loop takes its expectations from HelpLines(); these literal values would also catch a
  // change made in the table.
  EXPECT_EQ(TextMismatch(run, "Click ANY Mouse Button to EXIT", 90, 318, 15, 7, 8), "");
}

TEST(HelpPanelsTest, AnArrowKeyClosesTheHelpAndAltRKeepsItOpen) {
  DorvaneRun closed(Script("wait 1\nkey h\nwait 0.5\nkey left\nwait 1\n"));
  closed.Run();
  // The month title in its usual place shows that the calendar has been redrawn.
  EXPECT_EQ(TextMismatch(closed, "February, 1994", 226, 11, 7, 0, 16), "");

  DorvaneRun open(Script("wait 1\nkey h\nwait 0.5\nkey alt+r\nwait 1\n"));
  open.Run();
  EXPECT_EQ(TextMismatch(open, "Help", 511, 26, 2, 0, 8), "");
}

TEST(HelpPanelsTest, AClickOnTheTitleBoxShowsTheCreditNoticeForTwoSeconds) {
  // The click follows a wait of one second, so a notice of two seconds lasts until about second 3.
  // A stop at 2.5 finds it still shown, and one at 4.5 finds the calendar back.
  DorvaneRun shown(StoppedAt(2.5, Script("wait 1\nclick 550 20\n")));
  shown.Run();
  EXPECT_EQ(TextMismatch(shown, kCreditNotice, 110, 67, 14, 8, 16), "");

  DorvaneRun gone(StoppedAt(4.5, Script("wait 1\nclick 550 20\n")));
  gone.Run();
  EXPECT_EQ(TextMismatch(gone, "February, 1994", 226, 11, 7, 0, 16), "");
}

}  // namespace
}  // namespace zelvoria::testing
