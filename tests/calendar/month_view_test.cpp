// The month view: weekday of the 1st, leap years, days left, the title's x,
// and the drawn grid of February 1994 read back from display memory.
#include <gtest/gtest.h>

#include <string>

#include "calendar/calendar_startup.h"
#include "calendar/month_view.h"
#include "tests/calendar/dorvane_run.h"
#include "tests/calendar/screen_text.h"

namespace zelvoria {
namespace {

using testing::DorvaneRun;
using testing::DorvaneSetup;
using testing::TextMismatch;

// Checks the date arithmetic first by plain calls, then the drawn month through a started run
// whose pixels and state are read back. The drawing tests change fields of the shared state, such
// as the shown month or year, and must then call DrawMonth or RebuildMonth before they look at the
// screen. The icon tests draw single designs on a cleared patch of the same screen, so that
// nothing of the month shows through.
TEST(MonthDates, FirstWeekdayAndLength) {
  struct Case {
    int year, month, column, days;
  };
  const Case cases[] = {
      {1899, 1, 0, 31}, {1994, 2, 2, 28}, {1994, 5, 0, 31}, {1996, 2, 4, 29},  {1996, 3, 5, 31},
      {1900, 2, 4, 28}, {2000, 1, 6, 31}, {2000, 2, 2, 29}, {2100, 12, 3, 31},
  };
  DorvaneRun run;
  for (const Case& c : cases) {
    // Reset for each case, so a length left over from the case before cannot pass for a result.
    // Columns count from 0 for Sunday: 1 February 1994, a Tuesday, gives 2.
    int days = 0;
    EXPECT_EQ(FirstWeekday(run.state(), c.year, c.month, days), c.column)
        << c.month << "/" << c.year;
    EXPECT_EQ(days, c.days) << c.month << "/" << c.year;
  }
}

TEST(MonthDates, LeapYears) {
  EXPECT_TRUE(IsLeapYear(1996));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_FALSE(IsLeapYear(1994));
}

TEST(MonthDates, DaysLeft) {
  for (int year : {1899, 1994, 1996, 2000, 2100}) {
    EXPECT_EQ(DaysLeftInYear(year, 12, 31), 0) << year;
  }
  // The day itself is not counted. 14 February is day 31 + 14 = 45, and 365 - 45 = 320; in the
  // leap year 1996, 1 March is day 61, and 366 - 61 = 305.
  EXPECT_EQ(DaysLeftInYear(1994, 2, 14), 320);
  EXPECT_EQ(DaysLeftInYear(1996, 3, 1), 305);
  EXPECT_EQ(DaysLeftInYear(1996, 1, 1), 365);
}

TEST(MonthTitle, TextAndX) {
  EXPECT_EQ(MonthTitle("February", 1994), "February, 1994");
  // The three places fit 282 minus 8 pixels for each character of half the length, with a half
  // rounded to the even number: 14 characters give 282 - 56 = 226, 9 give 282 - 32 = 250, 11 give
  // 282 - 48 = 234.
  EXPECT_EQ(TitleX(14), 226);  // February, 1994
  EXPECT_EQ(TitleX(9), 250);   // May, 1994: half 4.5 goes to 4
  EXPECT_EQ(TitleX(11), 234);  // March, 1996: half 5.5 goes to 6
  EXPECT_EQ(DayKey(1, 11, 1994), "1111994");
  // Month, day and year are joined without leading zeros, the form in which the icon file holds
  // its keys.
  EXPECT_EQ(DayKey(3, 5, 1994), "351994");
}

// GoogleTest builds a new fixture for each test, so state changed in one test does not reach the
// next.
class February1994 : public ::testing::Test {
 protected:
  February1994() { run_.Start(); }
  std::string Text(std::string_view text, int x, int y, int colour, int background, int height) {
    return TextMismatch(run_, text, x, y, colour, background, height);
  }
  DorvaneRun run_;  // today 14 February 1994
};

TEST_F(February1994, DayNumbersInTheirColumnsAndColours) {
  EXPECT_EQ(run_.state().DaysInMonth, 28);
  struct Case {
    const char* text;
    int x, y, colour;
  };
  // Columns lie 68 pixels apart and rows 48. Two digits start at x 67 in the Sunday column, so the
  // 14th, a Monday, is at 135 and in the third row at 69 + 2 * 48 = 165. A single digit stands
  // further right, as the 6th at 71 shows. Weekend days have colour 1, other weekdays 9, and the
  // selected day 4 whatever its column.
  const Case cases[] = {
      {"1", 208, 69, 9},    // Tuesday of the first row
      {"5", 480, 69, 1},    // Saturday
      {"6", 71, 117, 1},    // Sunday
      {"13", 67, 165, 1},   // Sunday, two digits
      {"14", 135, 165, 4},  // today, selected
      {"28", 135, 261, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.text, c.x, c.y, c.colour, 7, 16), "");
  EXPECT_EQ(Text("February, 1994", 226, 11, 7, 0, 16), "");
}

TEST_F(February1994, CellsAndSelection) {
  const DorvaneState& state = run_.state();
  // The cells are indexed by day number, so day 1 is at index 1 and not 0.
  const CellRect first = state.DayCells[1];
  EXPECT_EQ(first.x1, 182);
  EXPECT_EQ(first.y1, 55);
  EXPECT_EQ(first.x2, 243);
  EXPECT_EQ(first.y2, 96);
  const CellRect last = state.DayCells[28];
  EXPECT_EQ(last.x1, 113);
  EXPECT_EQ(last.y1, 247);
  // The highlight reaches two pixels beyond the day's cell on each side. The 14th's cell runs from
  // (113,151) to (174,192), which gives (111,149) to (176,194).
  const CellRect& high = state.HighlightRect;
  EXPECT_EQ(high.x1, 111);
  EXPECT_EQ(high.y1, 149);
  EXPECT_EQ(high.x2, 176);
  EXPECT_EQ(high.y2, 194);
  EXPECT_EQ(state.DaysLeft, 320);
  // The sunken well inside the raised frame: black outline on top and
  // right, white lines over it on the left and bottom.
  EXPECT_EQ(run_.Pixel(140, 154), 0);
  EXPECT_EQ(run_.Pixel(171, 170), 0);
  EXPECT_EQ(run_.Pixel(116, 154), 0);
  EXPECT_EQ(run_.Pixel(116, 170), 15);
  EXPECT_EQ(run_.Pixel(140, 189), 15);
  EXPECT_EQ(run_.Pixel(140, 170), 7);
}

TEST_F(February1994, BottomStrip) {
  EXPECT_EQ(Text("Days Left  320", 194, 301, 7, 0, 8), "");
  EXPECT_EQ(Text("Leap", 474, 301, 8, 0, 8), "");
  EXPECT_EQ(Text("Notes", 335, 301, 8, 7, 8), "");
  EXPECT_EQ(Text("2", 438, 301, 7, 0, 8), "");
  EXPECT_EQ(Text("\xEC", 396, 298, 8, 7, 14), "");
  // A blank has no set bits, so this checks that a strip 38 * 8 = 304 pixels wide is plain
  // background; the text colour plays no part.
  EXPECT_EQ(Text(std::string(38, ' '), 194, 324, 7, 0, 8), "");
}

TEST_F(February1994, NumberBoxPlaces) {
  DorvaneState& state = run_.state();
  struct Case {
    int mode, number, month;
    const char* text;
    int x;
  };
  // Mode 1 shows the quote number, mode 0 the shown month; the number 1 in the last two cases
  // would be noticed if it were drawn instead. The text starts five pixels further left for each
  // added digit: 438, 433, 428, 423.
  const Case cases[] = {
      {1, 7, 2, "7", 438},       {1, 42, 2, "42", 433}, {1, 100, 2, "100", 428},
      {1, 1000, 2, "1000", 423}, {0, 1, 12, "12", 433}, {0, 1, 9, "9", 438},
  };
  for (const Case& c : cases) {
    state.QuoteMode = c.mode;
    state.QuoteNumber = c.number;
    state.ShownMonth = c.month;
    DrawMonth(state);
    EXPECT_EQ(Text(c.text, c.x, 301, 7, 0, 8), "") << c.text;
    // Quote mode labels the switch "Quotes", foot-note mode "Notes".
    if (c.mode == 1) {
      EXPECT_EQ(Text("Quotes", 330, 301, 8, 7, 8), "");
    } else {
      EXPECT_EQ(Text("Notes", 335, 301, 8, 7, 8), "");
    }
  }
}

TEST_F(February1994, LeapYearStrip) {
  DorvaneState& state = run_.state();
  state.ShownYear = 1996;
  // The redraw also works out the month's length again, hence 29 below where the fixture started
  // with 28.
  DrawMonth(state);
  EXPECT_EQ(Text("Leap", 474, 301, 2, 0, 8), "");
  EXPECT_EQ(Text("February, 1996", 226, 11, 7, 0, 16), "");
  EXPECT_EQ(state.DaysInMonth, 29);
}

TEST(MonthView, ThirtyOneDaysFromSaturdayUseTheStripBelowTheGrid) {
  DorvaneRun run(testing::On(1, 5, 2000));
  run.Start();
  EXPECT_EQ(TextMismatch(run, "1", 480, 69, 1, 7, 16), "");
  // The 1st falls in the last column, so the 30th opens a sixth row at y 69 + 5 * 48 = 309.
  EXPECT_EQ(TextMismatch(run, "30", 67, 309, 1, 7, 16), "");
  EXPECT_EQ(TextMismatch(run, "31", 135, 309, 9, 7, 16), "");
  const CellRect last = run.state().DayCells[31];
  EXPECT_EQ(last.x1, 113);
  EXPECT_EQ(last.y1, 295);
  EXPECT_EQ(last.x2, 174);
  EXPECT_EQ(last.y2, 336);
}

TEST(MonthView, TodayBeyondTheShownMonthMarksNoDay) {
  DorvaneRun run(testing::On(3, 31, 1994));
  run.Start();
  DorvaneState& state = run.state();
  // Held as a copy, because a reference would follow the state and the comparison after the
  // rebuild would prove nothing.
  const CellRect before = state.HighlightRect;
  EXPECT_EQ(state.DaysLeft, 275);
  state.ShownMonth = 2;
  // February has no 31st, so the selection and the days left (365 - 90 = 275) stay as they are,
  // and the highlight keeps its old place.
  RebuildMonth(state);
  EXPECT_EQ(state.SelectedDay, 31);
  EXPECT_EQ(state.DaysLeft, 275);
  EXPECT_EQ(state.HighlightRect.x1, before.x1);
  EXPECT_EQ(state.HighlightRect.y1, before.y1);
  // No day number is drawn in the selected colour.
  for (int y = 55; y < 291; ++y) {
    for (int x = 44; x < 516; ++x) ASSERT_NE(run.Pixel(x, y), 4) << x << "," << y;
  }
}

// Icon keys are matched after trimming; the selected day's icon moves up
// into its sunken well.
TEST(MonthView, ReminderIconsOnTheirDays) {
  DorvaneRun run(testing::WithDrive([](testing::TestDrive& drive) {
    drive.put("CALENDAR/REMRICON.KVT",
              "        3 0"
              "2101994    "
              "2141994    "
              "3101994    ");
  }));
  run.Start();
  // One settings record and three keys, 11 bytes each, make four entries. The last key is for
  // March and is loaded as well, though February is shown.
  EXPECT_EQ(run.state().IconKeys.size(), 4u);
  // 10 February: anchor (339,117), icon at (321,134); design 3 is yellow.
  EXPECT_EQ(run.Pixel(325, 136), 14);
  EXPECT_EQ(run.Pixel(324, 135), 8);  // first writing line
  // 14 February, selected: anchor (135,165), icon at (119,177).
  EXPECT_EQ(run.Pixel(123, 179), 14);
  // 11 February has none: anchor (407,117).
  EXPECT_EQ(run.Pixel(393, 136), 7);
}

class IconDesigns : public February1994 {
 protected:
  // Draws `design` at (x1, y1) = (100, 310) on a cleared grey area.
  void Draw(int design) {
    // Wipes the patch to colour 7 before each design, so pixels of the one drawn before cannot
    // satisfy a check.
    run_.state().draw.PanelBox(80, 300, 130, 330, 7, 7, 0, 0);
    DrawReminderIcon(run_.state(), 100, 310, 110, 320, design);
  }
};

TEST_F(IconDesigns, NoteSheets) {
  struct Case {
    int design, fill;
    bool corner;
  };
  // Designs 10 to 12 repeat the fills of 1 to 3 without the folded corner, so the corner flag
  // alone decides the expected colours at the top right.
  const Case cases[] = {{1, 15, true},   {2, 7, true},   {3, 14, true},
                        {10, 15, false}, {11, 7, false}, {12, 14, false}};
  for (const Case& c : cases) {
    Draw(c.design);
    EXPECT_EQ(run_.Pixel(104, 312), c.fill) << c.design;
    // The dark frame of the sheet, then the white one a pixel up and right.
    EXPECT_EQ(run_.Pixel(100, 314), 8) << c.design;
    EXPECT_EQ(run_.Pixel(101, 314), 15) << c.design;
    EXPECT_EQ(run_.Pixel(102, 308), 15) << c.design;
    for (int x = 103; x <= 109; ++x) EXPECT_EQ(run_.Pixel(x, 313), 8) << c.design;
    // The folded corner covers the white frame's top right.
    EXPECT_EQ(run_.Pixel(112, 308), c.corner ? 7 : 15) << c.design;
    EXPECT_EQ(run_.Pixel(110, 310), c.corner ? 7 : c.fill) << c.design;
    EXPECT_EQ(run_.Pixel(108, 311), c.corner ? 8 : c.fill) << c.design;
    EXPECT_EQ(run_.Pixel(111, 310), c.corner ? 15 : 8) << c.design;
  }
}

TEST_F(IconDesigns, YellowSheetWithItsOwnCorner) {
  Draw(18);
  EXPECT_EQ(run_.Pixel(104, 311), 14);
  for (int x = 102; x <= 106; ++x) EXPECT_EQ(run_.Pixel(x, 312), 8);
  // Beyond the dark diagonal the patch's grey shows, so the corner is cut off here.
  EXPECT_EQ(run_.Pixel(111, 310), 7);
  EXPECT_EQ(run_.Pixel(112, 310), 7);
  EXPECT_EQ(run_.Pixel(110, 310), 8);  // on the dark diagonal
  EXPECT_EQ(run_.Pixel(111, 311), 8);
}

TEST_F(IconDesigns, CharacterDesigns) {
  struct Case {
    int design;
    const char* text;
    int colour;
  };
  const Case cases[] = {
      {4, "\x01", 8}, {5, "\x03", 4},  {6, "r", 8},     {7, "\x04", 15},
      {8, "\x05", 2}, {9, "\x06", 0},  {13, "x", 0},    {14, "\xFB", 14},
      {15, "R", 8},   {16, "\x0F", 5}, {17, "\x0D", 4},
  };
  // The character's top left pixel is at (100,310). Its clear bits must be grey too, so a design
  // that filled a sheet behind the character would fail.
  for (const Case& c : cases) {
    Draw(c.design);
    EXPECT_EQ(TextMismatch(run_, c.text, 100, 310, c.colour, 7, 8), "") << c.design;
  }
}

TEST_F(IconDesigns, OtherDesignsDrawNothing) {
  // These lie outside the designs 1 to 18; 19 is the border switch of the Icons command. The scan
  // covers exactly the patch that Draw clears, so a single stray pixel there fails the test.
  for (int design : {0, 19, -1, 99}) {
    Draw(design);
    for (int y = 300; y <= 330; ++y) {
      for (int x = 80; x <= 130; ++x) ASSERT_EQ(run_.Pixel(x, y), 7) << design;
    }
  }
}

}  // namespace
}  // namespace zelvoria
