// The command interpreter against what DOS's own commands do on a drive:
// renames, deletions, folders, echoing, batch files and the program starter.
#include "platform/command/command_interpreter.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/command/program_starter.h"
#include "platform/command/text_console.h"
#include "platform/dos/dos.h"
#include "platform/low_memory.h"
#include "platform/video/display.h"
#include "tests/platform/dos_faulty_host.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria {
namespace {

using testing::FaultyFileSystem;
using testing::HostFaults;
using testing::TestDrive;

// A drive, a text screen and an interpreter over them. Keys for the one
// question come from `keys`.
class Interpreter {
 public:
  explicit Interpreter(const TestDrive& drive, std::string start = "C:\\",
                       std::map<std::string, uint8_t> attributes = {})
      : faults_{.dos_attributes = std::move(attributes)},
        dos_(drive.root(), std::move(start), std::make_unique<FaultyFileSystem>(faults_)),
        console_(display_, memory_),
        commands_(dos_, console_, [this] {
          std::string key = keys.empty() ? std::string{} : keys.substr(0, 1);
          if (!keys.empty()) keys.erase(0, 1);
          return key;
        }) {}

  CommandResult run(std::string_view line) { return commands_.run(line); }
  CommandResult batch(std::string_view name) { return commands_.runBatch(name); }
  CommandInterpreter& commands() { return commands_; }
  Dos& dos() { return dos_; }
  Display& display() { return display_; }
  TextConsole& console() { return console_; }
  // Read live by the drive: set a fault and the next command meets it.
  HostFaults& faults() { return faults_; }

  // Row r of the text screen without trailing blanks.
  std::string row(int r) const {
    std::string text;
    for (int c = 0; c < TextConsole::kColumns; ++c) {
      text += static_cast<char>(display_.textRead(static_cast<uint16_t>((r * 80 + c) * 2)));
    }
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  // The rows written so far, up to the cursor's row.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (int r = 0; r < console_.row(); ++r) out.push_back(row(r));
    return out;
  }

  std::string keys;

 private:
  HostFaults faults_;
  Dos dos_;
  Display display_;
  LowMemory memory_;
  TextConsole console_;
  CommandInterpreter commands_;
};

using Lines = std::vector<std::string>;

TEST(CommandRenameTest, RenamesAsDosRenDoes) {
  struct Case {
    const char* line;
    CommandOutcome outcome;
    int code;
    Lines shown;
    std::set<std::string> after;  // host names in the root afterwards
  };
  const std::vector<Case> cases = {
      {"Ren c:\\AUTOEXEC.BA1 Autoexec.Bat",
       CommandOutcome::kDone,
       0,
       {},
       {"AUTOEXEC.BAT", "CONFIG.SYS"}},
      {"ren autoexec.ba1 NEW", CommandOutcome::kDone, 0, {}, {"CONFIG.SYS", "NEW"}},
      {"RENAME C:\\AUTOEXEC.BA1,X.Y", CommandOutcome::kDone, 0, {}, {"CONFIG.SYS", "X.Y"}},
      {"REN c:\\MISSING.BAT Autoexec.Bat",
       CommandOutcome::kRefused,
       2,
       {"File not found"},
       {"AUTOEXEC.BA1", "CONFIG.SYS"}},
      {"REN c:\\AUTOEXEC.BA1 config.sys",
       CommandOutcome::kRefused,
       5,
       {"Duplicate file name or file not found"},
       {"AUTOEXEC.BA1", "CONFIG.SYS"}},
      {"REN c:\\AUTOEXEC.BA1 c:\\AUTOEXEC.BAT",
       CommandOutcome::kRefused,
       87,
       {"Invalid parameter"},
       {"AUTOEXEC.BA1", "CONFIG.SYS"}},
      {"REN c:\\NOWHERE\\A.BAT B.BAT",
       CommandOutcome::kRefused,
       3,
       {"Path not found"},
       {"AUTOEXEC.BA1", "CONFIG.SYS"}},
      {"REN c:\\AUTOEXEC.BA?  AUTOEXEC.BAT",
       CommandOutcome::kRefused,
       87,
       {"Wildcards are not supported by REN"},
       {"AUTOEXEC.BA1", "CONFIG.SYS"}},
      {"REN c:\\AUTOEXEC.BA1",
       CommandOutcome::kRefused,
       87,
       {"Required parameter missing"},
       {"AUTOEXEC.BA1", "CONFIG.SYS"}},
      {"REN A B C",
       CommandOutcome::kRefused,
       87,
       {"Too many parameters - C"},
       {"AUTOEXEC.BA1", "CONFIG.SYS"}},
  };
  for (const Case& c : cases) {
    TestDrive drive;
    drive.put("AUTOEXEC.BA1", "new one\r\n");
    drive.put("CONFIG.SYS", "files=20\r\n");
    Interpreter dos(drive);
    const CommandResult result = dos.run(c.line);
    EXPECT_EQ(result.outcome, c.outcome) << c.line;
    EXPECT_EQ(result.code, c.code) << c.line;
    EXPECT_EQ(dos.lines(), c.shown) << c.line;
    EXPECT_EQ(drive.hostNames(), c.after) << c.line;
    EXPECT_EQ(drive.bytes("CONFIG.SYS"), "files=20\r\n") << c.line;
  }
}

TEST(CommandRenameTest, TheRenamedFileKeepsItsBytesAndTakesTheNameInUpperCase) {
  TestDrive drive;
  drive.put("autoexec.ba1", "@ECHO OFF\r\nPATH C:\\DOS\r\n");
  Interpreter dos(drive);
  ASSERT_TRUE(dos.run("ren C:\\Autoexec.Ba1 autoexec.bat").ok());
  EXPECT_EQ(drive.hostNames(), (std::set<std::string>{"AUTOEXEC.BAT"}));
  EXPECT_EQ(drive.bytes("AUTOEXEC.BAT"), "@ECHO OFF\r\nPATH C:\\DOS\r\n");
}

TEST(CommandRenameTest, ANameWithoutPathIsInTheCurrentFolderAndTheNewNameStaysThere) {
  TestDrive drive;
  drive.put("GAMES/OLD.TXT", "x");
  drive.put("OLD.TXT", "root");
  Interpreter dos(drive, "C:\\GAMES");
  ASSERT_TRUE(dos.run("REN OLD.TXT NEW.TXT").ok());
  EXPECT_EQ(drive.hostNames("GAMES"), (std::set<std::string>{"NEW.TXT"}));
  EXPECT_EQ(drive.bytes("OLD.TXT"), "root");
  // A path on the source: the new name lands beside it, not in the current folder.
  ASSERT_TRUE(dos.run("REN \\OLD.TXT ROOT.TXT").ok());
  EXPECT_EQ(drive.bytes("ROOT.TXT"), "root");
}

TEST(CommandRenameTest, HiddenAndSystemFilesAreNotFoundButTakeTheirNames) {
  TestDrive drive;
  drive.put("AUTOEXEC.HID", "hidden");
  drive.put("AUTOEXEC.SYS", "system");
  drive.put("AUTOEXEC.BA1", "plain");
  Interpreter dos(drive, "C:\\", {{"AUTOEXEC.HID", 0x02}, {"AUTOEXEC.SYS", 0x04}});
  EXPECT_EQ(dos.run("REN C:\\AUTOEXEC.HID AUTOEXEC.BAT").code, 2);
  EXPECT_EQ(dos.run("REN C:\\AUTOEXEC.SYS AUTOEXEC.BAT").code, 2);
  EXPECT_EQ(dos.run("REN C:\\AUTOEXEC.BA1 AUTOEXEC.HID").code, 5);
  EXPECT_EQ(dos.lines(),
            (Lines{"File not found", "File not found", "Duplicate file name or file not found"}));
  EXPECT_EQ(drive.hostNames(),
            (std::set<std::string>{"AUTOEXEC.BA1", "AUTOEXEC.HID", "AUTOEXEC.SYS"}));
}

TEST(CommandRenameTest, AReadOnlyFileIsRenamedButAWriteProtectedDiskRefuses) {
  TestDrive drive;
  drive.put("AUTOEXEC.BA1", "locked");
  drive.makeReadOnly("AUTOEXEC.BA1");
  drive.put("CONFIG.SY1", "x");
  Interpreter dos(drive);
  // DOS renames read-only files: the name is the folder's, not the file's.
  EXPECT_TRUE(dos.run("REN C:\\AUTOEXEC.BA1 AUTOEXEC.BAT").ok());
  dos.faults().change_error = EROFS;
  const CommandResult refused = dos.run("REN C:\\CONFIG.SY1 CONFIG.SYS");
  EXPECT_EQ(refused.outcome, CommandOutcome::kRefused);
  EXPECT_EQ(refused.code, 19);
  const CommandResult erase = dos.run("DEL C:\\CONFIG.SY1");
  EXPECT_EQ(erase.code, 19);
  EXPECT_EQ(dos.lines(),
            (Lines{"Write protect error writing drive C", "Write protect error writing drive C"}));
  EXPECT_EQ(drive.hostNames(), (std::set<std::string>{"AUTOEXEC.BAT", "CONFIG.SY1"}));
  EXPECT_EQ(drive.bytes("AUTOEXEC.BAT"), "locked");
}

TEST(CommandRenameTest, AFolderIsNoFileToRename) {
  TestDrive drive;
  drive.folder("DIR");
  Interpreter dos(drive);
  EXPECT_EQ(dos.run("REN DIR OTHER").code, 2);
  EXPECT_TRUE(drive.exists("DIR"));
}

TEST(CommandDeleteTest, DeletesAsDosDelDoes) {
  TestDrive drive;
  drive.put("P3.BAT", "x");
  drive.put("A.BAK", "x");
  drive.put("B.BAK", "x");
  drive.put("KEEP.TXT", "x");
  drive.put("LOCKED.BAK", "x");
  drive.makeReadOnly("LOCKED.BAK");
  Interpreter dos(drive);
  EXPECT_TRUE(dos.run("del c:\\p3.bat").ok());
  EXPECT_EQ(dos.run("ERASE P3.BAT").code, 2);
  EXPECT_EQ(dos.run("DEL LOCKED.BAK").code, 5);
  // Wildcards as DEL has them: every match that can go goes.
  EXPECT_EQ(dos.run("DEL *.BAK").code, 5);
  EXPECT_EQ(dos.run("DEL").code, 87);
  EXPECT_EQ(dos.lines(), (Lines{"File not found", "Access denied", "Access denied",
                                "Required parameter missing"}));
  EXPECT_EQ(drive.hostNames(), (std::set<std::string>{"KEEP.TXT", "LOCKED.BAK"}));
}

TEST(CommandDeleteTest, EveryFileOfAFolderGoesOnlyAfterYes) {
  for (const std::string answer : {"n", "x", "y"}) {
    TestDrive drive;
    drive.put("SUB/A.TXT", "x");
    drive.put("SUB/B", "x");
    drive.put("KEEP.TXT", "x");
    Interpreter dos(drive);
    dos.keys = answer;
    EXPECT_TRUE(dos.run("DEL C:\\SUB\\*.*").ok());
    EXPECT_EQ(dos.row(0), "All files in directory will be deleted!");
    EXPECT_EQ(dos.row(1), "Are you sure (Y/N)?" + answer);
    EXPECT_EQ(drive.hostNames("SUB").empty(), answer == "y") << answer;
    EXPECT_TRUE(drive.exists("KEEP.TXT"));
  }
}

TEST(CommandFolderTest, ChangesAndShowsTheCurrentFolder) {
  TestDrive drive;
  drive.folder("GAMES/OLD");
  Interpreter dos(drive);
  EXPECT_TRUE(dos.run("CD GAMES").ok());
  EXPECT_TRUE(dos.run("cd").ok());
  EXPECT_TRUE(dos.run("chdir old").ok());
  EXPECT_TRUE(dos.run("CD..").ok());
  EXPECT_TRUE(dos.run("CD C:").ok());
  EXPECT_EQ(dos.run("CD NOWHERE").code, 3);
  EXPECT_EQ(dos.run("CD A:\\").code, 21);  // a floppy drive without a disk
  EXPECT_TRUE(dos.run("CD\\").ok());
  EXPECT_EQ(dos.dos().currentDir(), "");
  EXPECT_TRUE(dos.run("CD \\GAMES\\OLD").ok());
  EXPECT_EQ(dos.dos().currentDir(), "GAMES\\OLD");
  EXPECT_EQ(dos.lines(),
            (Lines{"C:\\GAMES", "C:\\GAMES", "Invalid directory", "Not ready reading drive A"}));
}

TEST(CommandFolderTest, OnlyDriveCCanBeTheCurrentDrive) {
  TestDrive drive;
  Interpreter dos(drive);
  EXPECT_EQ(dos.run("C:").outcome, CommandOutcome::kDone);
  EXPECT_EQ(dos.run("c:").outcome, CommandOutcome::kDone);
  const CommandResult a = dos.run("A:");
  EXPECT_EQ(a.outcome, CommandOutcome::kRefused);
  EXPECT_EQ(a.code, 15);
  EXPECT_EQ(dos.lines(), (Lines{"Invalid drive specification"}));
}

TEST(CommandEchoTest, ShowsTextAndItsState) {
  TestDrive drive;
  Interpreter dos(drive);
  dos.run("ECHO Hello,  world ");
  dos.run("echo");
  dos.run("ECHO.");
  dos.run("ECHO off");
  dos.run("ECHO");
  dos.run("ECHO ON");
  dos.run("ECHO");
  EXPECT_EQ(dos.lines(), (Lines{"Hello,  world", "ECHO is on", "", "ECHO is off", "ECHO is on"}));
}

TEST(CommandUnknownTest, AnythingElseIsABadCommand) {
  TestDrive drive;
  drive.put("FORMAT.COM", "MZ");
  drive.put("GAME.EXE", "MZ");
  Interpreter dos(drive);
  for (const char* line :
       {"FORMAT C:", "GAME", "format.com", "XCOPY a b", "EDIT c:\\AUTOEXEC.BAT"}) {
    const CommandResult result = dos.run(line);
    EXPECT_EQ(result.outcome, CommandOutcome::kUnknown) << line;
    EXPECT_FALSE(result.ok()) << line;
  }
  EXPECT_EQ(dos.lines(), Lines(5, "Bad command or file name"));
}

// A starter that knows two programs and records what it was asked.
class TwoPrograms final : public ProgramStarter {
 public:
  std::optional<int> startProgram(std::string_view name, std::string_view arguments) override {
    asked.emplace_back(std::string(name) + "|" + std::string(arguments));
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "EDIT") return 0;
    if (upper == "KIVETRA") return 4;
    return std::nullopt;
  }
  std::vector<std::string> asked;
};

TEST(CommandProgramTest, AProgramLineGoesToTheStarterAndUnknownNamesDoNot) {
  TestDrive drive;
  Interpreter dos(drive);
  TwoPrograms programs;
  dos.commands().setProgramStarter(&programs);
  const CommandResult edit = dos.run("edit c:\\AUTOEXEC.BA1");
  EXPECT_EQ(edit.outcome, CommandOutcome::kProgram);
  EXPECT_EQ(edit.code, 0);
  const CommandResult kivetra = dos.run("  KIVETRA");
  EXPECT_EQ(kivetra.outcome, CommandOutcome::kProgram);
  EXPECT_EQ(kivetra.code, 4);
  EXPECT_EQ(dos.run("WRITE x").outcome, CommandOutcome::kUnknown);
  // Commands of the interpreter never reach the starter.
  EXPECT_TRUE(dos.run("ECHO hi").ok());
  EXPECT_EQ(programs.asked,
            (std::vector<std::string>{"edit|c:\\AUTOEXEC.BA1", "KIVETRA|", "WRITE|x"}));
  EXPECT_EQ(dos.lines(), (Lines{"Bad command or file name", "hi"}));
  dos.commands().setProgramStarter(nullptr);
  EXPECT_EQ(dos.run("EDIT").outcome, CommandOutcome::kUnknown);
}

TEST(CommandBatchTest, RunsLineByLineEchoingUntilEchoOff) {
  TestDrive drive;
  drive.folder("WORK");
  drive.put("START.BAT",
            "ECHO first\r\n@ECHO OFF\r\nREM a remark\r\n:label\r\n\r\nBOGUS one\r\nECHO "
            "second\r\nCD WORK\r\nren c:\\missing x\nECHO last");
  Interpreter dos(drive);
  const CommandResult result = dos.batch("C:\\START.BAT");
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(dos.lines(), (Lines{"", "C:\\>ECHO first", "first", "Bad command or file name",
                                "second", "File not found", "last"}));
  EXPECT_EQ(dos.dos().currentDir(), "WORK");
  EXPECT_TRUE(dos.commands().echoOn());  // as it was before the batch file
}

TEST(CommandBatchTest, TheLastLineGivesTheResult) {
  TestDrive drive;
  drive.put("A.BAT", "@echo off\r\nren nothing x\r\n");
  drive.put("B.BAT", "ren nothing x\r\nC:\r\n");
  Interpreter dos(drive);
  const CommandResult a = dos.batch("A.BAT");
  EXPECT_EQ(a.outcome, CommandOutcome::kRefused);
  EXPECT_EQ(a.code, 2);
  EXPECT_TRUE(dos.batch("B.BAT").ok());
}

TEST(CommandBatchTest, ANamedBatchFileIsChainedAndTheFirstDoesNotGoOn) {
  TestDrive drive;
  drive.put("FIRST.BAT", "@ECHO OFF\r\nECHO one\r\nSECOND\r\nECHO never\r\n");
  drive.put("SECOND.BAT", "ECHO two\r\n");
  Interpreter dos(drive);
  dos.batch("FIRST.BAT");
  EXPECT_EQ(dos.lines(), (Lines{"one", "two"}));
  dos.console().clear();
  dos.run("second.bat");
  EXPECT_EQ(dos.lines(), (Lines{"", "C:\\>ECHO two", "two"}));
}

TEST(CommandBatchTest, ABatchFileThatRenamesItselfStopsWithBatchFileMissing) {
  TestDrive drive;
  drive.put("SELF.BAT", "@ECHO OFF\r\nREN SELF.BAT GONE.BAT\r\nECHO after\r\n");
  Interpreter dos(drive);
  const CommandResult result = dos.batch("SELF.BAT");
  EXPECT_EQ(result.outcome, CommandOutcome::kRefused);
  EXPECT_EQ(dos.lines(), (Lines{"Batch file missing"}));
  EXPECT_TRUE(drive.exists("GONE.BAT"));
}

TEST(CommandBatchTest, AMissingBatchFileSaysSo) {
  TestDrive drive;
  Interpreter dos(drive);
  EXPECT_EQ(dos.batch("C:\\AUTOEXEC.BAT").code, 2);
  EXPECT_EQ(dos.lines(), (Lines{"Batch file missing"}));
}

TEST(TextConsoleTest, ScrollsPastTheLastRowAndWrapsLongLines) {
  TestDrive drive;
  Interpreter dos(drive);
  for (int i = 1; i <= 30; ++i) dos.run("ECHO line " + std::to_string(i));
  EXPECT_EQ(dos.row(0), "line 7");
  EXPECT_EQ(dos.row(23), "line 30");
  EXPECT_EQ(dos.row(24), "");  // the cursor's row after the last line
  dos.console().clear();
  dos.run("ECHO " + std::string(85, 'x'));
  EXPECT_EQ(dos.row(0), std::string(80, 'x'));
  EXPECT_EQ(dos.row(1), std::string(5, 'x'));
  EXPECT_EQ(dos.console().row(), 2);
}

TEST(TextConsoleTest, InGraphicsModeTheTextIsDrawnOnTheShownPage) {
  TestDrive drive;
  Interpreter dos(drive);
  Display& display = dos.display();
  display.setMode(Display::kGraphicsMode);
  display.setPages(0, 0);
  display.boxFill(0, 0, 639, 349, 1);
  dos.run("FORMAT");  // "Bad command or file name" on row 0
  int lit = 0, black = 0, blue = 0;
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 24 * 8; ++x) {
      const int colour = display.point(x, y);
      lit += colour == 7;
      black += colour == 0;
      blue += colour == 1;
    }
  }
  EXPECT_GT(lit, 100);
  EXPECT_GT(black, 100);
  EXPECT_EQ(blue, 0);  // each cell is drawn whole, background included
  EXPECT_EQ(display.point(300, 20), 1);
  EXPECT_EQ(dos.console().row(), 1);
}

}  // namespace
}  // namespace zelvoria
