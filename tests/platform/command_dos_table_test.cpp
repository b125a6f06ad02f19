// The interpreter beside DOS 5/6: each case is a batch file (or a line typed
// at the prompt), the screen DOS shows for it and the files DOS leaves.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/command/command_interpreter.h"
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

struct DosCase {
  const char* what;
  std::map<std::string, std::string> before;  // host files
  const char* batch;                          // C:\T.BAT, run as "T one two"
  Lines screen;                               // rows up to the cursor
  std::map<std::string, std::string> after;   // files that must then hold these bytes
};

TEST(CommandDosTable, BatchFilesShowAndLeaveWhatDosDoes) {
  const std::vector<DosCase> cases = {
      {"echoed lines follow a blank line", {}, "ECHO hi\r\n", {"", "C:\\>ECHO hi", "hi"}, {}},
      {"percent signs",
       {},
       "@ECHO OFF\r\nECHO 50%% done\r\nECHO [%1] [%2] [%3]\r\n",
       {"50% done", "[one] [two] []"},
       {}},
      {"environment",
       {},
       "@ECHO OFF\r\nSET GAME=C:\\GAMES\r\nECHO %GAME%;%NONE%.\r\n",
       {"C:\\GAMES;."},
       {}},
      {"a remark is never parsed",
       {},
       "@ECHO OFF\r\nREM --> x <-- | y\r\nECHO after\r\n",
       {"after"},
       {}},
      {"GOTO skips to its label",
       {},
       "@ECHO OFF\r\nGOTO skip\r\nECHO never\r\n:SKIP\r\nECHO there\r\n",
       {"there"},
       {}},
      {"a missing label ends the batch",
       {},
       "@ECHO OFF\r\nGOTO nowhere\r\nECHO never\r\n",
       {"Label not found"},
       {}},
      {"IF string, EXIST and NOT",
       {{"A.TXT", "x"}},
       "@ECHO OFF\r\nIF \"%1\"==\"one\" ECHO same\r\nIF %1==ONE ECHO case\r\n"
       "IF EXIST A.TXT ECHO there\r\nIF NOT EXIST B.TXT ECHO missing\r\n",
       {"same", "there", "missing"},
       {}},
      {"IF with an empty side", {}, "@ECHO OFF\r\nIF %3==x ECHO no\r\n", {"Syntax error"}, {}},
      {"SHIFT", {}, "@ECHO OFF\r\nSHIFT\r\nECHO %0 %1\r\n", {"one two"}, {}},
      {"FOR over a set and a wildcard",
       {{"A.TXT", "x"}, {"B.TXT", "y"}},
       "@ECHO OFF\r\nFOR %%F IN (x *.TXT) DO ECHO %%F\r\n",
       {"x", "A.TXT", "B.TXT"},
       {}},
      {"CALL comes back",
       {{"SUB.BAT", "ECHO in %1\r\n"}},
       "@ECHO OFF\r\nCALL SUB x\r\nECHO back\r\n",
       {"in x", "back"},
       {}},
      {"a named batch takes the place of the first",
       {{"SUB.BAT", "ECHO in\r\n"}},
       "@ECHO OFF\r\nSUB\r\nECHO never\r\n",
       {"in"},
       {}},
      {"redirection to a file and appending",
       {},
       "@ECHO OFF\r\nECHO hi > OUT.TXT\r\nECHO more>>OUT.TXT\r\nECHO gone > NUL\r\n",
       {},
       {{"OUT.TXT", "hi \r\nmore\r\n"}}},
      {"input from a file",
       {{"YES.TXT", "y"}, {"SUB/A", "x"}},
       "@ECHO OFF\r\nDEL SUB\\*.* < YES.TXT\r\n",
       {"All files in directory will be deleted!", "Are you sure (Y/N)?y"},
       {}},
      {"CR-only line ends", {}, "@ECHO OFF\rECHO a\rECHO b\r", {"a", "b"}, {}},
      {"LF-only line ends and a Ctrl-Z",
       {},
       "@ECHO OFF\nECHO a\n\x1A"
       "ECHO b\n",
       {"a"},
       {}},
      {"REM.BAT is not run for REM",
       {{"REM.BAT", "ECHO wrong\r\n"}},
       "@ECHO OFF\r\nREM x\r\nECHO right\r\n",
       {"right"},
       {}},
      {"COPY and TYPE",
       {{"A.TXT", "one\r\n"}, {"B.TXT", "two\r\n"}},
       "@ECHO OFF\r\nCOPY A.TXT C.TXT\r\nCOPY A.TXT+B.TXT D.TXT\r\nTYPE C.TXT\r\n",
       {"        1 file(s) copied", "A.TXT", "B.TXT", "        1 file(s) copied", "one"},
       {{"C.TXT", "one\r\n"}, {"D.TXT", "one\r\ntwo\r\n\x1A"}}},
      {"COPY of a missing file",
       {},
       "@ECHO OFF\r\nCOPY X.TXT Y.TXT\r\n",
       {"File not found - X.TXT", "        0 file(s) copied"},
       {}},
      {"COPY onto itself",
       {{"A.TXT", "x"}},
       "@ECHO OFF\r\nCOPY A.TXT A.TXT\r\n",
       {"File cannot be copied onto itself", "        0 file(s) copied"},
       {}},
      {"MD, CD and RD",
       {},
       "@ECHO OFF\r\nMD NEW\r\nMD NEW\r\nCD NEW\r\nCD\r\nCD ..\r\nRD NEW\r\nRD NEW\r\n",
       {"Unable to create directory", "C:\\NEW", "Invalid path, not directory,",
        "or directory not empty"},
       {}},
      {"PATH and SET",
       {},
       "@ECHO OFF\r\nPATH\r\nPATH c:\\dos;c:\\\r\nPATH\r\nSET X=1\r\nSET X=\r\nSET\r\n",
       {"No Path", "PATH=C:\\DOS;C:\\", "COMSPEC=C:\\COMMAND.COM", "PATH=C:\\DOS;C:\\"},
       {}},
      {"PROMPT codes",
       {},
       "PROMPT $N$G\r\nECHO x\r\n",
       {"", "C:\\>PROMPT $N$G", "", "C>ECHO x", "x"},
       {}},
      {"TYPE of a missing file",
       {},
       "@ECHO OFF\r\nTYPE NONE.TXT\r\n",
       {"File not found - NONE.TXT"},
       {}},
  };
  for (const DosCase& c : cases) {
    TestDrive drive;
    for (const auto& [name, bytes] : c.before) drive.put(name, bytes);
    drive.put("T.BAT", c.batch);
    Dos dos(drive.root(), "C:\\");
    Display display;
    LowMemory memory;
    TextConsole console(display, memory);
    CommandInterpreter commands(dos, console, [] { return std::string{}; });
    commands.run("T one two");
    EXPECT_EQ(testing::ScreenLines(display, console), c.screen) << c.what;
    for (const auto& [name, bytes] : c.after) EXPECT_EQ(drive.bytes(name), bytes) << c.what;
  }
}

TEST(CommandDosTable, DirListsAsDos) {
  TestDrive drive;
  drive.put("AUTOEXEC.BAT", std::string(123, 'x'));
  drive.folder("GAMES");
  Dos dos(drive.root(), "C:\\");
  Display display;
  LowMemory memory;
  TextConsole console(display, memory);
  CommandInterpreter commands(dos, console, [] { return std::string{}; });
  commands.run("DIR");
  const Lines rows = testing::ScreenLines(display, console);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], " Volume in drive C has no label");
  EXPECT_EQ(rows[2], " Directory of C:\\");
  EXPECT_EQ(rows[3], "");
  EXPECT_EQ(rows[4].substr(0, 22), "AUTOEXEC BAT       123");
  EXPECT_EQ(rows[5].substr(0, 22), "GAMES        <DIR>    ");
  EXPECT_EQ(rows[6], "        2 file(s)        123 bytes");
  EXPECT_TRUE(rows[7].ends_with(" bytes free")) << rows[7];
  console.clear();
  commands.run("DIR/W");
  EXPECT_EQ(testing::ScreenLines(display, console)[4], "AUTOEXEC.BAT    [GAMES]");
  console.clear();
  commands.run("DIR /W NOTHING.*");
  EXPECT_EQ(testing::ScreenLines(display, console).back(), "File not found");
}

}  // namespace
}  // namespace zelvoria
