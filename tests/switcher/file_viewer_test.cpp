// The viewer: the first 20 lines, the arrows for more lines and for long
// lines, Esc, and the files it cannot show.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "switcher/file_viewer.h"
#include "tests/switcher/switcher_harness.h"

namespace zelvoria {
namespace {

using testing::AllOf;
using testing::MessageWasShown;
using testing::ShowsText;
using testing::SwitcherRun;
using testing::TestDrive;

// Opens made-up text files in the viewer and compares the picture, character cell by character
// cell, with text drawn by the toolkit. Most scripts start from kView, which selects the only
// candidate and opens it; a script that ends there leaves the viewer on the screen for the checks.
// Longer scripts close it again and look for the main screen. The open and read errors are tested
// by calling ViewFile directly, with the fault set just around that call.
std::string Lines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// Views the only candidate, waits and leaves the viewer open.
SwitcherRun& ViewOpen(SwitcherRun& run) {
  // The stop reason is of no interest here: the run ends because the script does, and the display
  // keeps the viewer's last picture.
  run.program();
  return run;
}

const char* kView = "wait 0.5\ntype a\nwait 0.3\ntype v\nwait 0.5\n";

TEST(FileViewerTest, TwentyLinesShowTheDownArrowNineteenDoNot) {
  struct Case {
    int lines;
    bool arrow;
  };
  // Twenty lines already bring the arrow although no line follows: it depends on the window being
  // full, not on more text being there.
  for (const Case c : {Case{19, false}, Case{20, true}, Case{25, true}}) {
    SwitcherRun run(kView, {}, [&](TestDrive& d) { d.put("AUTOEXEC.BAT", Lines(c.lines)); });
    ViewOpen(run);
    const Display& d = run.display();
    EXPECT_TRUE(ShowsText(d, "line 1", 14, 34, 11, 9)) << c.lines;
    EXPECT_TRUE(ShowsText(d, "line 19", 14, 20 + 14 * 19, 11, 9)) << c.lines;
    EXPECT_EQ(ShowsText(d, "line 20", 14, 300, 11, 9), c.lines >= 20) << c.lines;
    EXPECT_EQ(ShowsText(d, "\x19", 304, 322, 14, 9), c.arrow) << c.lines;
    EXPECT_TRUE(ShowsText(d, "Esc", 586, 26, 15, 4)) << c.lines;
  }
}

TEST(FileViewerTest, ALongLineIsCutAtSeventyWithTheRightArrow) {
  const std::string seventy(70, 'x');
  SwitcherRun run(kView, {}, [&](TestDrive& d) {
    // The empty first line moves the two long ones to rows 2 and 3, at y = 48 and 62, away from
    // the Esc button.
    d.put("AUTOEXEC.BAT", "\r\n" + seventy + "\r\n" + seventy + "YZ\r\n");
  });
  ViewOpen(run);
  const Display& d = run.display();
  // (The first line's arrow place lies partly under the Esc button.)
  EXPECT_TRUE(ShowsText(d, seventy, 14, 48, 11, 9));
  // Seventy characters of 8 pixels from x = 14 end at 573, so 574 is where a 71st would start. The
  // checked strip runs to 601, the right edge of the arrow's cell at 594.
  EXPECT_TRUE(AllOf(d, 574, 48, 601, 55, 9));  // exactly 70: no arrow
  EXPECT_TRUE(ShowsText(d, seventy, 14, 62, 11, 9));
  EXPECT_TRUE(AllOf(d, 574, 62, 593, 69, 9));  // no 71st character
  EXPECT_TRUE(ShowsText(d, "\x1a", 594, 62, 11, 9));
}

TEST(FileViewerTest, EscOrItsButtonPutsTheScreenBack) {
  for (const std::string close : {"key esc\n", "click 600 30\n"}) {
    // X, F1 and Enter come first and must not close the viewer or reach the main screen, where
    // Enter would accept the candidate.
    SwitcherRun run(std::string(kView) + "type x\nkey f1\nkey enter\n" + close + "wait 0.5\n", {},
                    [](TestDrive& d) { d.put("AUTOEXEC.BAT", Lines(3)); });
    EXPECT_EQ(run.program(), StopReason::kScriptDone) << close;
    EXPECT_TRUE(ShowsText(run.display(), "AUTOEXEC.BAT", 235, 165, 7, 8)) << close;
    EXPECT_TRUE(ShowsText(run.display(), "Select", 287, 52, 15, 5)) << close;
  }
}

TEST(FileViewerTest, ADeletedEntryShowsNothing) {
  SwitcherRun run(
      "wait 0.5\ntype a\nwait 0.3\nclick 300 85\nwait 0.5\ntype c\nwait 0.5\ntype v\nwait 0.5\n",
      {}, [](TestDrive& d) { d.put("AUTOEXEC.BA1", Lines(3)); });
  // V on a deleted entry must leave the main screen as it was, so the script has no Esc and the
  // checks look for the bar and the "Select" title.
  run.program();
  EXPECT_FALSE(run.drive.exists("AUTOEXEC.BA1"));
  EXPECT_TRUE(ShowsText(run.display(), "Deleted", 235, 166, 4, 8));
  EXPECT_TRUE(ShowsText(run.display(), "Select", 287, 52, 15, 5));
}

TEST(FileViewerTest, AFileThatCannotBeOpenedOrReadGivesAMessage) {
  struct Case {
    bool open_fails;
    const char* message;
  };
  for (const Case c :
       {Case{true, "This file cannot be opened"}, Case{false, "This file cannot be read"}}) {
    SwitcherRun run("wait 0.5\ntype a\nwait 3\n", {},
                    [](TestDrive& d) { d.put("AUTOEXEC.BAT", Lines(3)); });
    run.from_main_screen([&] {
      if (c.open_fails) {
        run.faults().open_error = EACCES;
      } else {
        run.faults().read_error = EIO;
      }
      // Called directly, because the script only answers the first question. Its last three
      // seconds leave time for the message to appear in the recorded pictures.
      ViewFile(*run.run, "AUTOEXEC.BAT");
      // Clears the faults so that the checks that follow work on a healthy drive again.
      run.faults() = {};
      // Back on the unchanged main screen, in the command loop's hands.
      EXPECT_TRUE(ShowsText(run.display(), "AUTOEXEC.BAT", 235, 165, 7, 8));
      EXPECT_TRUE(MessageWasShown(run.host(), c.message));
      // go() reports a failure when its body simply returns, so the test ends the run itself with
      // a stop.
      throw MachineStop{StopReason::kProgramEnd};
    });
    EXPECT_TRUE(run.drive.exists("AUTOEXEC.BAT"));
  }
}

}  // namespace
}  // namespace zelvoria
