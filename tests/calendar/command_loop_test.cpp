// The command loop: the clock, year and month stepping with their limits,
// Today, Goto's two boxes, the arrow keys, clicks on buttons and days, the
// pointer over the grid and quitting.
#include <gtest/gtest.h>

#include <string>

#include "calendar/command_buttons.h"
#include "calendar/command_loop.h"
#include "platform/input/mouse_driver.h"
#include "platform/video/glyph_sets.h"
#include "tests/calendar/dorvane_run.h"
#include "tests/calendar/screen_text.h"

namespace zelvoria {
namespace {

using testing::DorvaneRun;
using testing::DorvaneSetup;
using testing::TextMismatch;

// Drives the calendar with scripted keys, clicks and pointer moves and checks the state, the
// sounds and the pixels that remain. LoopRun sets the date, plays the script in its constructor
// and notes whether the calendar quit, so a test can read the result as soon as the object exists.
// ClockText, MovedSelection, CommandForKey and CommandAt are called directly, with tables of
// inputs. The four constants are the scan codes of the arrow keys, as MovedSelection takes them.
constexpr int kLeft = 75, kRight = 77, kUp = 72, kDown = 80;

// The calendar started on `month`/`day`/`year` at 13:30 with `script`, run
// until the script is over or the calendar quits.
struct LoopRun {
  // The run is built from Setup in the initializer list and played in the body, so `ended` gets
  // its value after both members exist. It is true when the calendar quit and false when the
  // script ran out first.
  LoopRun(int month, int day, int year, const std::string& script)
      : run(Setup(month, day, year, script)) {
    ended = run.Run();
  }
  // Static because it is called while `run` is still being built and no other member can be used
  // yet.
  static DorvaneSetup Setup(int month, int day, int year, const std::string& script) {
    DorvaneSetup setup = testing::On(month, day, year);
    setup.script = script;
    return setup;
  }
  DorvaneState& state() { return run.state(); }

  DorvaneRun run;
  bool ended = false;
};

// Hour 0 becomes 12, hours above 12 lose 12, a leading zero goes, and the seconds are cut without
// rounding: 09:59:59 is still 9:59.
TEST(Clock, TwelveHourText) {
  const char* cases[][2] = {{"00:05:12", "12:05"}, {"13:30:45", "1:30"},  {"12:00:00", "12:00"},
                            {"09:59:59", "9:59"},  {"23:01:00", "11:01"}, {"01:00:00", "1:00"}};
  for (const auto& c : cases) EXPECT_EQ(ClockText(c[0]), c[1]) << c[0];
}

// The clock's digits at size 28: glyph row t on screen rows y+2t and
// y+2t+1, bits 7-1 at x+1..x+7, bit 0 at x+8 on the lower row (and on both
// from glyph row 7 on); each character 9 pixels after the one before.
void ExpectClock(const DorvaneRun& run, const std::string& text, int x) {
  // Checks a whole rectangle and not just the digits, so pixels left over from an earlier, wider
  // time fail too.
  for (int py = 299; py <= 332; ++py) {
    for (int px = 527; px <= 585; ++px) {
      int expected = 0;
      // Division rounds towards zero, so row 302 would also give t = 0; the test for py >= 303
      // below keeps the rows above the text blank. At the other end row 331 gives t = 14, which is
      // past the glyph.
      const int t = (py - 303) / 2;
      const bool lower = (py - 303) % 2 == 1;
      for (std::size_t i = 0; i < text.size() && py >= 303 && t < 14; ++i) {
        const int start = x + 9 * static_cast<int>(i);
        const int j = px - start - 1;  // glyph column 0-7
        if (j < 0 || j > 7) continue;
        if (j == 7 && !lower && t < 7) continue;
        // The table holds 14 bytes for each character, so row t of '1' (code 49) is at 49 * 14 +
        // t. The cast to unsigned char keeps codes above 127 from giving a negative index.
        const uint8_t bits =
            glyphs8x14()[static_cast<std::size_t>(static_cast<unsigned char>(text[i]) * 14 + t)];
        // Bit 7 is the leftmost pixel. Characters are 8 columns wide and 9 apart, so at most one
        // of them can set a given pixel.
        if (bits & (0x80 >> j)) expected = 7;
      }
      // Leaves this function at the first wrong pixel, which keeps one misplaced digit from
      // filling the log; the calling test goes on.
      ASSERT_EQ(run.Pixel(px, py), expected) << text << " pixel " << px << "," << py;
    }
  }
}

// Start brings the calendar up and ShowClock is called by hand, so the drawing is checked apart
// from the loop. The text stays centred: one character fewer moves the start from 533 to 538,
// about half of the 9-pixel step.
TEST(Clock, DrawnInTheCommandColumn) {
  struct Case {
    double seconds;
    const char* text;
    int x;
    const char* minutes;
  };
  const Case cases[] = {{5 * 60 + 12, "12:05", 533, "05"},
                        {13 * 3600 + 30 * 60 + 40, "1:30", 538, "30"}};
  for (const Case& c : cases) {
    DorvaneSetup setup;
    setup.seconds = c.seconds;
    DorvaneRun run(setup);
    run.Start();
    ShowClock(run.state());
    ExpectClock(run, c.text, c.x);
    EXPECT_EQ(run.state().last_clock_minutes, c.minutes);
  }
}

// From 13:30:55 a wait of 1 second stays within the minute, while 10 seconds pass 13:31:00, so the
// second run must have drawn the clock again.
TEST(Clock, TheLoopShowsItAndFollowsTheMinute) {
  DorvaneSetup setup;
  setup.seconds = 13 * 3600 + 30 * 60 + 55;
  setup.script = "wait 1";
  DorvaneRun first(setup);
  first.Run();
  ExpectClock(first, "1:30", 538);
  setup.script = "wait 10";
  DorvaneRun later(setup);
  later.Run();
  ExpectClock(later, "1:31", 538);
  EXPECT_EQ(later.state().last_clock_minutes, "31");
}

TEST(Navigation, YearAndMonthKeys) {
  struct Case {
    const char* name;
    int month, year;
    const char* script;
    int shown_month, shown_year, error_sounds;
  };
  // Letters work in either case. A month step wraps within the year and leaves the year alone, and
  // the years stop at 1899 and 2100. Only the lower limit sounds: from 1900 the first step reaches
  // 1899 and the second is refused, which makes one sound.
  const Case cases[] = {
      {"+month from December is January of the same year", 12, 1994, "key m", 1, 1994, 0},
      {"-month from January is December of the same year", 1, 1994, "key O", 12, 1994, 0},
      {"+year stops at 2100 without a sound", 6, 2099, "key y\nkey Y\nkey y", 6, 2100, 0},
      {"-year stops at 1899 with the error sound", 6, 1900, "key e\nkey e", 6, 1899, 1},
      {"today after stepping", 6, 1994, "key m\nkey y\nkey y\nkey t", 6, 1994, 0},
      {"one click on + Month is one month", 2, 1994, "wait 0.1\nclick 555 130", 3, 1994, 0},
      {"- Year button", 2, 1994, "wait 0.1\nclick 530 100", 2, 1993, 0},
      {"between two buttons is a day click that hits nothing", 2, 1994, "wait 0.1\nclick 522 68", 2,
       1994, 1},
  };
  for (const Case& c : cases) {
    LoopRun loop(c.month, 10, c.year, c.script);
    EXPECT_EQ(loop.state().ShownMonth, c.shown_month) << c.name;
    EXPECT_EQ(loop.state().ShownYear, c.shown_year) << c.name;
    EXPECT_EQ(loop.run.ErrorSounds(), c.error_sounds) << c.name;
    // Stepping through months and years must leave the selected day as it was.
    EXPECT_EQ(loop.state().SelectedDay, 10) << c.name;
    EXPECT_FALSE(loop.ended) << c.name;
  }
}

TEST(Navigation, RebuildShowsTheNewMonth) {
  LoopRun loop(12, 10, 1994, "key m");
  EXPECT_EQ(TextMismatch(loop.run, "January, 1994", 234, 11, 7, 0, 16), "");
  // 1 January 1994 is a Saturday; the 10th is still marked.
  EXPECT_EQ(TextMismatch(loop.run, "1", 480, 69, 1, 7, 16), "");
  // Day cells are 68 pixels apart across and 48 down. The 10th is the Monday of the third row, so
  // its y is 69 + 2 * 48 = 165.
  EXPECT_EQ(TextMismatch(loop.run, "10", 135, 165, 4, 7, 16), "");
}

// Left and right step by one and up and down by seven. A step past the end gives day 1 (22 + 7 =
// 29 in a 28-day month) and a step before day 1 gives the last day (7 - 7 = 0 gives 31). The
// selection may exceed the month's length: from 31 in a month of 28, left gives 30 and right gives
// 1.
TEST(Arrows, WrapRules) {
  struct Case {
    int selected, days, key, moved;
  };
  const Case cases[] = {
      {14, 28, kRight, 15}, {28, 28, kRight, 1}, {31, 31, kRight, 1}, {1, 28, kLeft, 28},
      {14, 28, kLeft, 13},  {3, 30, kUp, 30},    {10, 31, kUp, 3},    {7, 31, kUp, 31},
      {27, 28, kDown, 1},   {21, 28, kDown, 28}, {22, 28, kDown, 1},  {31, 28, kLeft, 30},
      {31, 28, kRight, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MovedSelection(c.selected, c.days, c.key), c.moved)
        << c.selected << " of " << c.days << " key " << c.key;
  }
}

// Right goes from 14 to 15 and down from 15 to 22. Both days left behind must be back in the plain
// colour 9, with 22 alone in the mark's colour 4.
TEST(Arrows, TheMarkMovesOnScreen) {
  LoopRun loop(2, 14, 1994, "key right\nkey down");
  EXPECT_EQ(loop.state().SelectedDay, 22);
  EXPECT_EQ(TextMismatch(loop.run, "22", 203, 213, 4, 7, 16), "");
  EXPECT_EQ(TextMismatch(loop.run, "14", 135, 165, 9, 7, 16), "");
  EXPECT_EQ(TextMismatch(loop.run, "15", 203, 165, 9, 7, 16), "");
  // The old well is gone: its white left line (x 116) is grey again.
  EXPECT_EQ(loop.run.Pixel(116, 170), 7);
  // 22 February is day 31 + 22 = 53 of the year.
  EXPECT_EQ(loop.state().DaysLeft, 365 - 53);
}

TEST(Arrows, UpFromTheThirdSelectsTheLastDay) {
  LoopRun loop(2, 3, 1994, "key up");
  EXPECT_EQ(loop.state().SelectedDay, 28);
}

// `month` and `year` are what must be shown after the script. Each run starts at May 1990, so 5
// and 1990 mean that Goto changed nothing.
struct GotoCase {
  const char* name;
  const char* script;
  int month, year;
};

TEST(Goto, Sequences) {
  // The month is held to 1-12 and the year to 1899-2100, so 13 and 2200 give December 2100, and 00
  // and 1066 give January 1899. Nothing is taken over until both boxes are filled: a typed 4 is
  // dropped when the year box is left empty.
  const GotoCase cases[] = {
      {"02 Enter 1994 Enter", "key g\ntype 02\nkey enter\ntype 1994\nkey enter", 2, 1994},
      {"a one-digit month is that month", "key g\ntype 2\nkey enter\ntype 1994\nkey enter", 2,
       1994},
      {"Esc ends a box and keeps its value", "key G\ntype 3\nkey esc\ntype 1995\nkey esc", 3, 1995},
      {"Tab ends a box", "key g\ntype 11\nkey tab\ntype 2001\nkey tab", 11, 2001},
      {"month and year are clamped", "key g\ntype 13\nkey enter\ntype 2200\nkey enter", 12, 2100},
      {"month 0 and an early year", "key g\ntype 00\nkey enter\ntype 1066\nkey enter", 1, 1899},
      {"BackUp returns to an empty month box",
       "key g\ntype 02\nkey enter\nkey left\ntype 7\nkey enter\ntype 1996\nkey enter", 7, 1996},
      {"an empty month box leaves", "key g\nkey enter", 5, 1990},
      {"an empty year box leaves", "key g\ntype 4\nkey enter\nkey enter", 5, 1990},
      {"by mouse",
       "wait 0.1\nclick 555 205\ntype 08\nwait 0.1\nclick 300 100\ntype 1999\n"
       "wait 0.1\nclick 300 100",
       8, 1999},
  };
  for (const GotoCase& c : cases) {
    LoopRun loop(5, 10, 1990, c.script);
    EXPECT_EQ(loop.state().ShownMonth, c.month) << c.name;
    EXPECT_EQ(loop.state().ShownYear, c.year) << c.name;
    EXPECT_EQ(loop.state().SelectedDay, 10) << c.name;
  }
}

TEST(Goto, TheDatePanelAndItsBoxes) {
  // The script ends inside the year box: the panel is on the screen.
  LoopRun loop(5, 10, 1990, "key g\ntype 02\nkey enter\ntype 19");
  const DorvaneRun& run = loop.run;
  EXPECT_EQ(TextMismatch(run, "MM", 399, 199, 15, 7, 8), "");
  EXPECT_EQ(TextMismatch(run, "YYYY", 432, 199, 15, 7, 8), "");
  EXPECT_EQ(TextMismatch(run, "Enter Date", 393, 242, 14, 7, 8), "");
  // The bar between the boxes (its last columns lie under the year box's
  // white edge, drawn after it).
  int bar_pixels = 0;
  // Three of the glyph's columns are compared, x 420 to 422; column 423 already belongs to the
  // year box's edge, which is checked further down.
  for (int row = 0; row < 8; ++row) {
    const uint8_t bits = glyphs8x8()[0xC4 * 8 + row];
    for (int j = 0; j < 3; ++j) {
      const bool set = bits & (0x80 >> j);
      bar_pixels += set;
      EXPECT_EQ(run.Pixel(420 + j, 218 + row), set ? 15 : 7) << j << "," << row;
    }
  }
  // Without this the loop would also pass for a blank glyph, where each pixel is expected to be
  // plain background.
  EXPECT_GT(bar_pixels, 0);
  EXPECT_EQ(TextMismatch(run, "02", 399, 220, 15, 3, 8), "");
  // The two spaces check that the places not yet typed are drawn in the box's own background, 3.
  EXPECT_EQ(TextMismatch(run, "19  ", 432, 220, 15, 3, 8), "");
  // Box outlines dark grey on top and right, white on the left and bottom.
  EXPECT_EQ(run.Pixel(405, 214), 8);
  EXPECT_EQ(run.Pixel(419, 222), 8);
  EXPECT_EQ(run.Pixel(393, 222), 15);
  EXPECT_EQ(run.Pixel(405, 231), 15);
  EXPECT_EQ(run.Pixel(450, 214), 8);
  EXPECT_EQ(run.Pixel(423, 222), 15);
  // The arrow under the year box's third place.
  EXPECT_EQ(TextMismatch(run, "\x18", 448, 232, 15, 7, 8), "");
  // Page 1 keeps the screen from before the panel.
  EXPECT_NE(TextMismatch(run, "Enter Date", 393, 242, 14, 7, 8, 1), "");
  // The 24th is on page 1, so that page holds the calendar; an empty page would pass the check
  // before this one as well.
  EXPECT_EQ(TextMismatch(run, "24", 339, 213, 9, 7, 16, 1), "");
}

// Left in the year box goes back to the month box and clears what was typed in both. The arrow
// then stands under the first month place, x 399.
TEST(Goto, BackUpEmptiesBothBoxes) {
  LoopRun loop(5, 10, 1990, "key g\ntype 02\nkey enter\ntype 1\nkey home\nkey left");
  EXPECT_EQ(TextMismatch(loop.run, "  ", 399, 220, 15, 3, 8), "");
  // A space has no foreground pixels, so the text colour 0 has no effect here and the background 3
  // is what is compared.
  EXPECT_EQ(TextMismatch(loop.run, "    ", 432, 220, 0, 3, 8), "");
  EXPECT_EQ(TextMismatch(loop.run, "\x18 ", 399, 232, 15, 7, 8), "");
}

// Page 1 holds the screen from before the panel, so the two pages must match again over the
// panel's area and a margin around it. The title also shows that the typed month 4 was not used.
TEST(Goto, LeavingWithoutADateRestoresTheScreen) {
  LoopRun loop(5, 10, 1990, "key g\ntype 4\nkey enter\nkey enter");
  for (int y = 185; y <= 265; ++y) {
    for (int x = 355; x <= 505; ++x) {
      ASSERT_EQ(loop.run.Pixel(x, y, 0), loop.run.Pixel(x, y, 1)) << x << "," << y;
    }
  }
  EXPECT_EQ(TextMismatch(loop.run, "May, 1990", 250, 11, 7, 0, 16), "");
}

TEST(Days, ClickingADayOpensItAndElsewhereSoundsTheError) {
  // February 1994: the 1st's cell is (182,55)-(243,96); the Sunday and
  // Monday cells of the first row are empty.
  LoopRun on_day(2, 14, 1994, "wait 0.1\nclick 200 70");
  EXPECT_EQ(on_day.run.ErrorSounds(), 0);
  // Opening the 1st by a click leaves the selection on the 14th.
  EXPECT_EQ(on_day.state().SelectedDay, 14);
  LoopRun off_day(2, 14, 1994, "wait 0.1\nclick 80 70");
  EXPECT_EQ(off_day.run.ErrorSounds(), 1);
}

// One month back from 31 March 1994 is February, which has no day 31, so Enter has no cell to open
// there.
TEST(Days, EnterWithTodayOutsideTheShownMonthSoundsTheError) {
  LoopRun loop(3, 31, 1994, "key o\nkey enter");
  EXPECT_EQ(loop.state().ShownMonth, 2);
  EXPECT_EQ(loop.run.ErrorSounds(), 1);
}

// Compares three runs: one that ends inside the grid, one that goes in and out again, and one that
// stays outside. Coming back must give the same pointer mask as not having entered, so a pointer
// that merely differs from the square is not enough.
TEST(Pointer, SquareOverTheGridAndBackAfterwards) {
  LoopRun loop(2, 14, 1994, "move 300 200\nwait 0.2");
  const PointerImage square = loop.run.machine().mouse().pointer();
  EXPECT_TRUE(loop.state().InGrid);

  LoopRun back(2, 14, 1994, "move 300 200\nwait 0.2\nmove 560 320\nwait 0.2");
  const PointerImage arrow = back.run.machine().mouse().pointer();
  EXPECT_FALSE(back.state().InGrid);
  EXPECT_NE(square.pointer_mask, arrow.pointer_mask);

  LoopRun never(2, 14, 1994, "move 560 320\nwait 0.2");
  EXPECT_EQ(never.run.machine().mouse().pointer().pointer_mask, arrow.pointer_mask);
  EXPECT_TRUE(never.run.machine().mouse().pointer().visible);
}

// Quitting must also close the bottom line's two files, seen by both handles being -1. Keys
// without a command leave the loop running until the script is over.
TEST(Quit, EscKeyAndEscButtonEndTheProgram) {
  LoopRun key(2, 14, 1994, "key esc");
  EXPECT_TRUE(key.ended);
  EXPECT_EQ(key.state().quote_handle, -1);
  EXPECT_EQ(key.state().footnote_handle, -1);
  LoopRun button(2, 14, 1994, "wait 0.1\nclick 560 280");
  EXPECT_TRUE(button.ended);
  LoopRun other(2, 14, 1994, "key x\nkey f10\nkey r");
  EXPECT_FALSE(other.ended);
}

TEST(Commands, KeysAndHitAreas) {
  struct Case {
    const char* key;
    int command;
  };
  // Esc has no command in this mapping although it ends the program, so quitting by key does not
  // come from CommandForKey.
  const Case keys[] = {{"h", kHelpCommand},
                       {"Y", kNextYearCommand},
                       {"e", kPreviousYearCommand},
                       {"M", kNextMonthCommand},
                       {"o", kPreviousMonthCommand},
                       {"t", kTodayCommand},
                       {"G", kGotoCommand},
                       {"s", kSearchCommand},
                       {"i", kIconsCommand},
                       {"q", kEditBottomLineCommand},
                       {"N", kEditBottomLineCommand},

                       {"r", kNoCommand},
                       {"\x1b", kNoCommand}};
  for (const Case& c : keys) EXPECT_EQ(CommandForKey(c.key), c.command) << c.key;
  // The length 2 is needed: function keys arrive as a zero byte and a scan code, and a plain C
  // string would end at the zero and be empty.
  EXPECT_EQ(CommandForKey(std::string("\0;", 2)), kSwitchBottomLineCommand);  // F1
  EXPECT_EQ(CommandForKey(std::string("\0<", 2)), kEditBottomLineCommand);    // F2
  EXPECT_EQ(CommandForKey(std::string("\0D", 2)), kNoCommand);                // F10

  struct Hit {
    int x, y, command;
  };
  // The points sit on the edges of the areas. Column 390 is the last of the edit button and 391
  // the first of the switch button, which ends at 411; row 313 still counts and 314 does not.
  const Hit hits[] = {{522, 46, kHelpCommand},
                      {590, 66, kHelpCommand},
                      {522, 68, kNoCommand},
                      {556, 71, kNextYearCommand},
                      {556, 228, kSearchCommand},
                      {556, 253, kIconsCommand},
                      {556, 291, kQuitCommand},
                      {556, 293, kNoCommand},
                      {591, 100, kNoCommand},
                      {320, 300, kEditBottomLineCommand},
                      {390, 300, kEditBottomLineCommand},
                      {389, 313, kEditBottomLineCommand},
                      {391, 300, kSwitchBottomLineCommand},
                      {411, 296, kSwitchBottomLineCommand},
                      {412, 300, kNoCommand},
                      {350, 314, kNoCommand}};
  for (const Hit& h : hits) EXPECT_EQ(CommandAt(h.x, h.y), h.command) << h.x << "," << h.y;
}

}  // namespace
}  // namespace zelvoria
