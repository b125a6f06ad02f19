// The calendar end to end through the headless runner: start, step the
// month and the year, move the mark, Goto, quit; each screen on the way is
// dumped and checked.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/video/glyph_sets.h"

namespace {

namespace fs = std::filesystem;

// The tests start the built program as a process of its own, so it has to exist under the binary
// directory before they run.
const fs::path kRunner = fs::path(ZELVORIA_BINARY_DIR) / "apps" / "zelvoria-run";

// One screen as raw bytes: a colour number per pixel, 640 to a row and 350 rows, top row first.
// Pixel (10, 2) is byte 2 * 640 + 10 = 1290. Nothing here checks bounds, so callers must keep the
// whole text inside the screen.
struct Dump {
  std::string bytes;
  int at(int x, int y) const { return static_cast<unsigned char>(bytes[y * 640 + x]); }
  // "" when (x, y) shows `text` in the 8 x `height` set in these colours.
  std::string Mismatch(const std::string& text, int x, int y, int colour, int background,
                       int height) const {
    // Any height other than 8 selects the 16-row set, yet height is also the stride into the
    // table, so only 8 and 16 give correct glyphs. For "A" (65) at height 16 the rows start at 65
    // * 16 = 1040.
    const auto glyphs = height == 8 ? zelvoria::glyphs8x8() : zelvoria::glyphs8x16();
    for (std::size_t i = 0; i < text.size(); ++i) {
      for (int row = 0; row < height; ++row) {
        const uint8_t bits =
            glyphs[static_cast<std::size_t>(static_cast<unsigned char>(text[i]) * height + row)];
        for (int bit = 0; bit < 8; ++bit) {
          const int px = x + 8 * static_cast<int>(i) + bit;
          // Unlit bits are compared too, so leftovers of an earlier text behind the letters count
          // as a mismatch.
          const int expected = (bits & (0x80 >> bit)) ? colour : background;
          if (at(px, y + row) != expected) {
            return "'" + text + "': (" + std::to_string(px) + "," + std::to_string(y + row) +
                   ") is " + std::to_string(at(px, y + row));
          }
        }
      }
    }
    return "";
  }
};

// Each test gets a directory that holds the script, the folder used as drive C: and the dumps. Run
// must come before Read, because the dumps appear only as the program plays the script.
class DorvaneWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zelvoria-dorvane-walk-" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The same seed gives the same directory name, so files of an interrupted run may still be
    // there; an old dump could otherwise pass for a new one.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "c");
  }
  void TearDown() override { fs::remove_all(dir_); }

  int Run(const std::string& script) {
    // The temporary stream closes at the end of this statement, so the script is completely
    // written before the program opens it.
    std::ofstream(dir_ / "walk.txt", std::ios::binary) << script;
    // Changing directory first makes "c", "walk.txt" and the dump names relative to the test's
    // directory, where Read looks for them.
    const std::string command = "cd '" + dir_.string() + "' && '" + kRunner.string() +
                                "' dorvane --c c --date 02-14-1994 --time 13:30:00"
                                " --script walk.txt >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // Anything but a normal exit becomes -1, which no exit code can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  Dump Read(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    Dump dump{std::string(std::istreambuf_iterator<char>(in), {})};
    EXPECT_EQ(dump.bytes.size(), 640u * 350u) << name;
    // A missing or short dump has already failed the size check, which does not stop the test;
    // padding with zeros keeps the later pixel reads in range.
    dump.bytes.resize(640u * 350u);
    return dump;
  }

  fs::path dir_;
};

TEST_F(DorvaneWalk, StartNavigateGotoQuit) {
  // A single run produces all six dumps, and they are checked afterwards. The shown month goes
  // from February 1994 to March 1994, March 1993 and back to February 1994.
  ASSERT_EQ(Run("wait 0.5\ndump s1\n"
                "key m\nwait 0.2\ndump s2\n"
                "click 555 105\nwait 0.3\ndump s3\n"
                "key right\nwait 0.2\ndump s4\n"
                "key g\ntype 02\nkey enter\nwait 0.2\ndump s5\n"
                "type 1994\nkey enter\nwait 0.2\ndump s6\n"
                "key esc\nwait 1\n"),
            0);  // the calendar ended itself

  const Dump start = Read("s1");
  EXPECT_EQ(start.Mismatch("February, 1994", 226, 11, 7, 0, 16), "");
  EXPECT_EQ(start.Mismatch("14", 135, 165, 4, 7, 16), "");
  // 14 February is day 31 + 14 = 45, which leaves 365 - 45 = 320.
  EXPECT_EQ(start.Mismatch("Days Left  320", 194, 301, 7, 0, 8), "");
  // The clock "1:30" starts at x 538: nothing lit left of its first digit.
  int lit = 0;
  int lit_left = 0;
  for (int y = 303; y <= 330; ++y) {
    for (int x = 524; x <= 587; ++x) {
      lit += start.at(x, y) == 7;
      // Column 538 counts as left too, so the 15 columns from 524 to 538 must hold no pixel of
      // colour 7.
      lit_left += x <= 538 && start.at(x, y) == 7;
    }
  }
  EXPECT_GT(lit, 50);
  EXPECT_EQ(lit_left, 0);

  const Dump next_month = Read("s2");
  EXPECT_EQ(next_month.Mismatch("March, 1994", 234, 11, 7, 0, 16), "");
  EXPECT_EQ(next_month.Mismatch("3", 438, 301, 7, 0, 8), "");

  const Dump year_before = Read("s3");
  EXPECT_EQ(year_before.Mismatch("March, 1993", 234, 11, 7, 0, 16), "");
  // Day columns are 68 pixels apart: Sunday at 67, Monday at 135.
  EXPECT_EQ(year_before.Mismatch("14", 67, 165, 4, 7, 16), "");  // a Sunday in 1993

  const Dump moved = Read("s4");
  EXPECT_EQ(moved.Mismatch("15", 135, 165, 4, 7, 16), "");
  // The day the mark has left must be redrawn in its unmarked colour.
  EXPECT_EQ(moved.Mismatch("14", 67, 165, 1, 7, 16), "");
  // 15 March 1993 is day 31 + 28 + 15 = 74, and 365 - 74 = 291.
  EXPECT_EQ(moved.Mismatch("Days Left  291", 194, 301, 7, 0, 8), "");

  const Dump in_goto = Read("s5");
  EXPECT_EQ(in_goto.Mismatch("Enter Date", 393, 242, 14, 7, 8), "");
  EXPECT_EQ(in_goto.Mismatch("02", 399, 220, 15, 3, 8), "");
  // This dump falls between the two entries, so the year is still four blanks.
  EXPECT_EQ(in_goto.Mismatch("    ", 432, 220, 15, 3, 8), "");

  const Dump back = Read("s6");
  EXPECT_EQ(back.Mismatch("February, 1994", 226, 11, 7, 0, 16), "");
  EXPECT_EQ(back.Mismatch("14", 135, 165, 4, 7, 16), "");
  // The panel is gone: the grid is grey there again.
  EXPECT_EQ(back.Mismatch("23", 271, 213, 9, 7, 16), "");
  // One differing pixel is enough to pass here; the grid check before it shows what replaced the
  // panel.
  EXPECT_NE(back.Mismatch("Enter Date", 393, 242, 14, 7, 8), "");
}

}  // namespace
