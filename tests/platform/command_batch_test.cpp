// Batch files as DOS runs them: chained batches by full path, files of any
// length, the user's stop with Ctrl+C, calls that never end, pipes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/command/command_interpreter.h"
#include "platform/command/program_starter.h"
#include "platform/command/text_console.h"
#include "platform/dos/dos.h"
#include "platform/low_memory.h"
#include "platform/video/display.h"
#include "tests/platform/dos_test_drive.h"
#include "tests/platform/text_screen.h"

namespace zelvoria {
namespace {

using testing::TestDrive;
using Lines = std::vector<std::string>;

// An interpreter over a drive, its keys from `keys` and its break key
// pressed before the batch lines (counted from 1) in `breaks_at`.
struct Batch {
  explicit Batch(const TestDrive& drive)
      : dos(drive.root(), "C:\\"), console(display, memory), commands(dos, console, Services()) {}

  CommandServices Services() {
    CommandServices s;
    s.wait_key = [this] {
      std::string k = keys.substr(0, keys.empty() ? 0 : 1);
      if (!keys.empty()) keys.erase(0, 1);
      return k;
    };
    s.batch_line = [this] { ++lines; };
    s.break_pressed = [this] {
      for (int at : breaks_at) {
        if (at == lines) return true;
      }
      return false;
    };
    return s;
  }
  Lines screen() const { return testing::ScreenLines(display, console); }

  Dos dos;
  Display display;
  LowMemory memory;
  TextConsole console;
  std::string keys;
  int lines = 0;
  std::vector<int> breaks_at;
  CommandInterpreter commands;
};

TEST(CommandBatchFiles, AChainedBatchIsFoundAgainAfterACd) {
  TestDrive drive;
  drive.folder("GAMES");
  drive.put("FIRST.BAT", "@ECHO OFF\r\nSTART\r\n");
  drive.put("START.BAT", "@ECHO OFF\r\nCD \\GAMES\r\nECHO reached %0\r\n");
  Batch b(drive);
  EXPECT_TRUE(b.commands.runBatch("C:\\FIRST.BAT").ok());
  EXPECT_EQ(b.screen(), (Lines{"reached START"}));
  EXPECT_EQ(b.dos.currentDir(), "GAMES");
}

TEST(CommandBatchFiles, EveryLineOfALongBatchRuns) {
  TestDrive drive;
  std::string text = "@ECHO OFF\r\n";
  while (text.size() < 100'000) text += "REM " + std::string(70, 'x') + "\r\n";
  text += "ECHO the end\r\n";
  drive.put("LONG.BAT", text);
  Batch b(drive);
  b.commands.runBatch("LONG.BAT");
  EXPECT_EQ(b.screen(), (Lines{"the end"}));
}

TEST(CommandBatchFiles, CtrlCAsksAndStopsOnlyOnYes) {
  for (const char* answer : {"n", "y"}) {
    TestDrive drive;
    drive.put("A.BAT", "@ECHO OFF\r\nECHO one\r\nECHO two\r\n");
    Batch b(drive);
    b.keys = answer;
    b.breaks_at = {3};  // before the third line
    const CommandResult result = b.commands.runBatch("A.BAT");
    const bool yes = std::string(answer) == "y";
    Lines expected{"one", "^C", std::string("Terminate batch job (Y/N)?") + answer};
    if (!yes) expected.push_back("two");
    EXPECT_EQ(b.screen(), expected) << answer;
    EXPECT_EQ(result.ok(), !yes) << answer;
    EXPECT_TRUE(b.commands.echoOn()) << answer;  // back as it was
  }
}

TEST(CommandBatchFiles, ABatchThatCallsItselfStopsAtADepthDosCouldHold) {
  TestDrive drive;
  drive.put("SELF.BAT", "@ECHO OFF\r\nCALL SELF\r\n");
  Batch b(drive);
  const CommandResult result = b.commands.runBatch("SELF.BAT");
  EXPECT_EQ(result.outcome, CommandOutcome::kRefused);
  EXPECT_EQ(b.screen(), (Lines{"Insufficient memory"}));
}

TEST(CommandBatchFiles, PipesHandOutputOnAsInput) {
  TestDrive drive;
  drive.put("SUB/A.TXT", "x");
  Batch b(drive);
  b.commands.run("ECHO y| DEL SUB");
  EXPECT_EQ(b.screen(), (Lines{"All files in directory will be deleted!", "Are you sure (Y/N)?y"}));
  EXPECT_FALSE(drive.exists("SUB/A.TXT"));
  EXPECT_EQ(b.commands.run("ECHO x |").outcome, CommandOutcome::kDone);
  EXPECT_EQ(b.commands.run("ECHO x >").code, 87);
}

// A program that ends with the status its name says: "EXIT3".
class StatusPrograms final : public ProgramStarter {
 public:
  std::optional<int> startProgram(std::string_view name, std::string_view) override {
    if (name.size() == 5 && name.starts_with("EXIT")) return name[4] - '0';
    return std::nullopt;
  }
};

TEST(CommandBatchFiles, ErrorlevelIsTheLastProgramsStatusAtLeast) {
  TestDrive drive;
  drive.put("T.BAT",
            "@ECHO OFF\r\nEXIT4\r\nIF ERRORLEVEL 4 ECHO four\r\nIF ERRORLEVEL 5 ECHO five\r\n"
            "IF NOT ERRORLEVEL 5 ECHO below five\r\nECHO still\r\nIF ERRORLEVEL 4 ECHO kept\r\n");
  Batch b(drive);
  StatusPrograms programs;
  b.commands.setProgramStarter(&programs);
  b.commands.runBatch("T.BAT");
  EXPECT_EQ(b.screen(), (Lines{"four", "below five", "still", "kept"}));
}

TEST(CommandBatchFiles, DirPausesEachScreenfulWithP) {
  TestDrive drive;
  for (int i = 0; i < 30; ++i) drive.put("F" + std::to_string(i) + ".TXT", "x");
  Batch b(drive);
  b.keys = "  ";
  b.commands.run("DIR /P > LIST.TXT");
  const std::string list = drive.bytes("LIST.TXT");
  EXPECT_NE(list.find("Press any key to continue . . .\r\n\r\n(continuing C:\\)"),
            std::string::npos);
  // LIST.TXT is made before DIR runs, so it is listed too, as in DOS.
  EXPECT_NE(list.find("31 file(s)"), std::string::npos);
  EXPECT_TRUE(b.keys.size() < 2);  // a key was taken for the pause
}

TEST(CommandBatchFiles, CopyConMakesAFileFromTheKeys) {
  TestDrive drive;
  Batch b(drive);
  b.keys = "ECHO hi\rab\bc\x1A\r";
  EXPECT_TRUE(b.commands.run("COPY CON C:\\NEW.BAT").ok());
  EXPECT_EQ(drive.bytes("NEW.BAT"), "ECHO hi\r\nac\x1A");
  EXPECT_EQ(b.screen(), (Lines{"ECHO hi", "ac^Z", "        1 file(s) copied"}));
}

TEST(CommandBatchFiles, ForDoesNotNestAndLinesTypedAtThePromptAreNotExpanded) {
  TestDrive drive;
  Batch b(drive);
  b.commands.run("FOR %a IN (1 2) DO FOR %b IN (3) DO ECHO %a%b");
  b.commands.run("ECHO 50%%");
  EXPECT_EQ(b.screen(), (Lines{"FOR cannot be nested", "FOR cannot be nested", "50%%"}));
}

}  // namespace
}  // namespace zelvoria
