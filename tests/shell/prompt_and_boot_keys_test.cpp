// The DOS prompt's line editing, the keys that stop a batch file or skip
// the boot, an AUTOEXEC.BAT that names itself, and a P6.BAT that cannot be
// removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/command/command_interpreter.h"
#include "tests/shell/shell_harness.h"

namespace zelvoria {
namespace {

using testing::ShellRun;
using Rows = std::vector<std::string>;

// A row matches only as a whole, so the output "ok" is not confused with the typed line "C:\>ECHO
// ok". Trailing blanks are already cut by rows().
bool Shows(const Rows& rows, const std::string& text) {
  return std::find(rows.begin(), rows.end(), text) != rows.end();
}

TEST(Prompt, LinesAreEditedAndRecalledAsDosUsersKnow) {
  ShellRun run(
      "wait 0.2\nkey 5\nwait 0.2\n"
      "type ECHO helo\nkey Left\ntype l\nkey Enter\nwait 0.1\n"  // insert in the middle
      "key F3\nkey Enter\nwait 0.1\n"                            // F3 repeats the last line
      "type xyz\nkey Esc\ntype ECHO ok\nkey Enter\nwait 0.1\n"   // Esc clears
      "key Up\nkey Up\nkey Enter\nwait 0.1\n"                    // two lines back
      "type ECHO abcd\nkey Home\nkey Del\nkey End\nkey Backspace\nkey Enter\nwait 0.1\n");
  EXPECT_EQ(run.run(), StopReason::kScriptDone);
  const Rows rows = run.rows();
  // Left puts the cursor before the final o, so typing l turns "helo" into "hello". F3 runs that
  // line again, and two Ups step past "ECHO ok" to it once more, giving three output rows.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "hello"), 3);
  EXPECT_TRUE(Shows(rows, "C:\\>ECHO ok"));
  EXPECT_TRUE(Shows(rows, "ok"));
  // Home and Del take the E, End and Backspace take the d. What remains starts with CHO, which is
  // no command, hence the error row below.
  EXPECT_TRUE(Shows(rows, "C:\\>CHO abc"));
  EXPECT_TRUE(Shows(rows, "Bad command or file name"));
  EXPECT_FALSE(Shows(rows, "C:\\>xyz"));
  // A blank line before each prompt, as DOS shows it.
  const auto ok = std::find(rows.begin(), rows.end(), "ok");
  ASSERT_NE(ok, rows.end());
  // Reading the next row is valid because later prompts follow "ok", and rows() drops blank rows
  // only at the bottom of the screen.
  EXPECT_EQ(*(ok + 1), "");
}

TEST(Prompt, TheCursorCellIsShownInverse) {
  ShellRun run("wait 0.2\nkey 5\nwait 0.2\ntype ECHO abc\nkey Left\nwait 0.2\n");
  EXPECT_EQ(run.run(), StopReason::kScriptDone);
  const Display& display = run.machine->display();
  int inverse = 0, at = -1;
  for (int cell = 0; cell < 80 * 25; ++cell) {
    // Each text cell is two bytes, the character and then its attribute, so odd addresses hold
    // attributes. 0x70 is black on light grey.
    if (display.textRead(static_cast<uint16_t>(cell * 2 + 1)) == 0x70) {
      ++inverse;
      at = cell;
    }
  }
  EXPECT_EQ(inverse, 1);
  ASSERT_GE(at, 0);
  EXPECT_EQ(display.textRead(static_cast<uint16_t>(at * 2)), 'c');
}

TEST(Prompt, ProgramsAndEditStartByNameAndNothingElseDoes) {
  ShellRun run(
      "wait 0.2\nkey 5\nwait 0.2\ntype stackrum\nkey Enter\nwait 0.2\n"
      "type format c:\nkey Enter\nwait 0.1\ntype EXIT\nkey Enter\nwait 0.2\nkey Esc\nwait 0.2\n");
  run.fakes["stackrum"] = [](Machine& machine) { machine.end(); };
  EXPECT_EQ(run.run(), StopReason::kProgramEnd);
  EXPECT_EQ(run.started, std::vector<std::string>{"stackrum"});
}

TEST(Prompt, ExitInAutoexecEndsTheBootButNotThePromptOpenedLater) {
  ShellRun run("wait 0.2\nkey 5\nwait 0.2\ntype ECHO still here\nkey Enter\nwait 0.2\n");
  run.drive.put("AUTOEXEC.BAT", "@ECHO OFF\r\nEXIT\r\nECHO never\r\n");
  EXPECT_EQ(run.run(), StopReason::kScriptDone);
  EXPECT_TRUE(Shows(run.rows(), "still here"));
}

TEST(BootKeys, AnAutoexecThatNamesItselfEndsAtTheTimeLimit) {
  // The 2 second limit is shorter than the script's wait, so the script cannot run out first and
  // hide a loop that never yields to the limit.
  ShellRun run("wait 10\n", "C:\\", 2.0);
  run.drive.put("AUTOEXEC.BAT", "ECHO again\r\nAUTOEXEC\r\n");
  EXPECT_EQ(run.run(), StopReason::kTimeLimit);
  EXPECT_TRUE(Shows(run.rows(), "again"));
}

TEST(BootKeys, CtrlBreakAndCtrlCStopALoopingAutoexecWhenTheUserSaysYes) {
  for (const char* key : {"ctrl+break", "ctrl+c"}) {
    // Answering n must let the batch file loop on, otherwise the second key press would have
    // nothing to interrupt. Only y ends it.
    ShellRun run(std::string("wait 0.5\nkey ") + key + "\nwait 0.3\nkey n\nwait 0.3\nkey " + key +
                 "\nwait 0.3\nkey y\nwait 0.3\n");
    run.drive.put("AUTOEXEC.BAT", "@ECHO OFF\r\nAUTOEXEC\r\n");
    EXPECT_EQ(run.run(), StopReason::kScriptDone) << key;
    EXPECT_EQ(run.rows(), (Rows{"^C", "Terminate batch job (Y/N)?n", "^C",
                                "Terminate batch job (Y/N)?y", "Press any key to continue . . ."}))
        << key;
  }
}

TEST(BootKeys, F5AtStartBypassesAutoexec) {
  // F5 comes with no wait before it because the boot checks for it only once.
  ShellRun run("key F5\nwait 0.3\n");
  run.drive.put("AUTOEXEC.BAT", "ECHO should not run\r\n");
  EXPECT_EQ(run.run(), StopReason::kScriptDone);
  EXPECT_EQ(run.rows(),
            (Rows{"F5 held: C:\\AUTOEXEC.BAT is bypassed.", "Press any key to continue . . ."}));
}

TEST(BootKeys, AReadOnlyP6IsNeverTakenForAHandOff) {
  // Kivetra ends at once each time; a stale P6.BAT that cannot be removed
  // used to run after every end and start it again, for ever.
  ShellRun run("wait 0.2\nkey 4\nwait 0.3\nkey Esc\nwait 0.2\n");
  // The file has to be written before it is made read-only, and both before run() starts the
  // machine.
  run.drive.put("P6.BAT", "@ECHO OFF\r\nECHO stale\r\n");
  run.drive.makeReadOnly("P6.BAT");
  run.fakes["kivetra"] = [](Machine& machine) { machine.end(); };
  EXPECT_EQ(run.run(), StopReason::kProgramEnd);
  EXPECT_EQ(run.started, std::vector<std::string>{"kivetra"});
}

TEST(MachineClock, DateAndTimeSetTheMachinesOwnClock) {
  ShellRun run("key Enter\nwait 0.2\n");
  // Made directly instead of through run(), so no shell is running and the commands go straight to
  // the interpreter.
  run.machine = std::make_unique<Machine>(run.host, run.config);
  CommandInterpreter& commands = run.machine->commands();
  EXPECT_TRUE(commands.run("DATE 12-31-99").ok());
  EXPECT_TRUE(commands.run("TIME 11:59:30p").ok());
  EXPECT_EQ(run.machine->date(), "12-31-1999");
  EXPECT_EQ(run.machine->time(), "23:59:30");
  // February has no 30th, so the date is refused and the clock keeps its value. The scripted Enter
  // is there to answer the repeated question.
  EXPECT_EQ(commands.run("DATE 2-30-1999").outcome, CommandOutcome::kDone);  // asks again
  EXPECT_EQ(run.machine->date(), "12-31-1999");
  EXPECT_TRUE(Shows(run.rows(), "Invalid date"));
}

}  // namespace
}  // namespace zelvoria
