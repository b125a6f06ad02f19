#include "toolkit/dos_file_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/low_memory.h"
#include "platform/machine_stop.h"
#include "tests/platform/dos_faulty_host.h"
#include "tests/toolkit/toolkit_test_machine.h"

namespace zelvoria {
namespace {

using testing::FaultyFileSystem;
using testing::HostFaults;
using testing::MachineOptions;
using testing::TestMachine;
using Names = std::vector<std::string>;

// Every name a search finds, sorted.
Names listing(DosFileServices& files, std::string_view pattern, int attributes) {
  Names names;
  for (int code = files.FindFirst(pattern, attributes); code == 0; code = files.FindNext()) {
    names.push_back(files.FoundName());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class DosFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"autoexec.bat", "Autoexec.old", "AUTOEXEC.1", "config.sys", "RMR01011.993",
          "rmr12311.993", "RMR1.TXT", "readme", "a long file name.text", "toolongname.txt"}) {
      m_.drive().put(name, "x");
    }
    m_.drive().put("SUB/NOTE.TXT", "x");
  }

  TestMachine m_;
  DosFileServices files_{m_.machine()};
};

TEST_F(DosFiles, SearchesMatchAsDosDoesAndGiveUpperCaseShortNames) {
  const Names all = {"AUTOEXEC.1", "AUTOEXEC.BAT", "AUTOEXEC.OLD", "CONFIG.SYS",
                     "README",     "RMR01011.993", "RMR1.TXT",     "RMR12311.993"};
  const std::vector<std::pair<std::string, Names>> cases = {
      {"RMR?????.???", {"RMR01011.993", "RMR1.TXT", "RMR12311.993"}},
      {"Autoexec.???", {"AUTOEXEC.1", "AUTOEXEC.BAT", "AUTOEXEC.OLD"}},
      {"*.*", all},
      {"", all},
      {"C:\\*.SYS", {"CONFIG.SYS"}},
      {"sub\\*.*", {"NOTE.TXT"}},
      {"*.", {"README"}},
      {"NOSUCH.*", {}},
  };
  for (const auto& [pattern, names] : cases) {
    EXPECT_EQ(listing(files_, pattern, 0), names) << "pattern \"" << pattern << "\"";
  }
}

TEST_F(DosFiles, FindFirstAndFindNextReportTheirEnd) {
  EXPECT_EQ(files_.FindFirst("NOSUCH.*", 0), 18);
  EXPECT_EQ(files_.FindFirst("CONFIG.SYS", 0), 0);
  EXPECT_EQ(files_.FoundName(), "CONFIG.SYS");
  EXPECT_EQ(files_.FindNext(), 18);
  EXPECT_EQ(files_.FindFirst("C:\\MISSING\\*.*", 0), 3);
}

TEST_F(DosFiles, ASearchInProgressSurvivesOtherFileWork) {
  const Names expected = listing(files_, "*.*", 0);
  ASSERT_EQ(files_.FindFirst("*.*", 0), 0);
  Names seen = {files_.FoundName()};
  int code = 0;
  do {
    // Other file work between the steps of the search.
    EXPECT_EQ(files_.CountFiles("*.TXT", 0), 1);
    int exists = 0;
    files_.FileExists("SUB\\NOTE.TXT", exists);
    int handle = 0, error = 0, count = 0;
    files_.FileOpen("CONFIG.SYS", 0, 0, handle, error);
    std::string buffer(4, ' ');
    files_.FileRead(handle, buffer, count, error);
    files_.FileClose(handle);
    SearchBlock other;
    m_.machine().dos().findFirst("SUB\\*.*", 0, other);
    code = files_.FindNext();
    if (code == 0) seen.push_back(files_.FoundName());
  } while (code == 0);
  EXPECT_EQ(code, 18);
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, expected);
}

TEST_F(DosFiles, CountFilesGivesTheCountOrMinusTheEndingCode) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"*.*", 8},
      {"AUTOEXEC.*", 3},
      {"NOSUCH.*", 0},           // the search ends with 18
      {"C:\\MISSING\\*.*", -3},  // path not found
      {"A:\\*.*", -21},          // no diskette: drive not ready
  };
  for (const auto& [pattern, result] : cases) {
    EXPECT_EQ(files_.CountFiles(pattern, 0), result) << pattern;
  }
}

TEST(SearchCountResult, EndingWithNoMoreFilesGivesTheCountAnythingElseMinusTheCode) {
  struct Case {
    int count, end_code, result;
  };
  for (const Case c : {Case{0, 18, 0}, Case{5, 18, 5}, Case{0, 2, -2}, Case{0, 3, -3},
                       Case{2, 21, -21}, Case{1, 31, -31}}) {
    EXPECT_EQ(SearchCountResult(c.count, c.end_code), c.result)
        << c.count << " found, ended with " << c.end_code;
  }
}

TEST_F(DosFiles, FileExistsOnlyForAFileThatOpens) {
  m_.drive().put("LOCKED.TXT", "x");
  m_.drive().makeReadOnly("LOCKED.TXT");
  const std::vector<std::pair<std::string, int>> cases = {
      {"CONFIG.SYS", -1},
      {"c:\\Config.Sys", -1},
      {"LOCKED.TXT", -1},
      {"SUB\\NOTE.TXT", -1},
      {"MISSING.TXT", 0},
      {"SUB", 0},
      {"C:\\SUB", 0},
      {"*.SYS", 0},
      {"CONFIG.SY?", 0},
      {"", 0},
      {"A:\\CONFIG.SYS", 0},
      {"TOOLONGNAME.TXT", 0},  // the host's name is no 8.3 name, so DOS has no such file
  };
  for (const auto& [name, result] : cases) {
    int exists = 99;
    files_.FileExists(name, exists);
    EXPECT_EQ(exists, result) << "\"" << name << "\"";
  }
}

TEST_F(DosFiles, NamesAreCutAt79CharactersAndEndAtAZero) {
  const std::string name = "AUTOEXEC.BAT";
  const std::vector<std::pair<std::string, int>> cases = {
      {std::string(79 - name.size(), '\\') + name, -1},  // exactly 79: reaches the file
      {std::string(80 - name.size(), '\\') + name, 0},   // cut to "...AUTOEXEC.BA"
      {name + std::string(1, '\0') + "junk", -1},
  };
  for (const auto& [text, result] : cases) {
    int exists = 99;
    files_.FileExists(text, exists);
    EXPECT_EQ(exists, result) << text.size() << " characters";
  }
}

TEST_F(DosFiles, CurrentDriveSetsTheFirstCharacter) {
  std::string one = "?";
  files_.CurrentDrive(one);
  EXPECT_EQ(one, "C");
  std::string longer = "xyz";
  files_.CurrentDrive(longer);
  EXPECT_EQ(longer, "Cyz");
}

TEST_F(DosFiles, CurrentDirNeedsSixtyFourCharacters) {
  std::string short_text(63, '#');
  int length = 99;
  files_.CurrentDir(short_text, length);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(short_text, std::string(63, '#'));

  std::string text(64, '#');
  length = 99;
  files_.CurrentDir(text, length);  // at the root
  EXPECT_EQ(length, 0);
  EXPECT_EQ(text[0], '\0');
  EXPECT_EQ(text.substr(1), std::string(63, '#'));
}

TEST(DosFilesInAFolder, CurrentDirGivesTheFolderWithoutDriveOrLeadingBackslash) {
  const std::vector<std::string> folders = {"games/cal"};
  TestMachine m(&folders, MachineOptions{.start_dir = "C:\\GAMES\\CAL"});
  DosFileServices files(m.machine());
  std::string text(80, '#');
  int length = 0;
  files.CurrentDir(text, length);
  ASSERT_EQ(length, 9);
  EXPECT_EQ(text.substr(0, 10), std::string("GAMES\\CAL") + '\0');
  EXPECT_EQ(text.substr(10), std::string(70, '#'));
}

TEST(DosFilesInAFolder, CurrentDirOfTheDeepestFolderFillsSixtyThreeCharacters) {
  // Four 12-character names and one of 11, with four backslashes: 63 characters.
  const std::string deep = "AAAAAAAA.AAA\\AAAAAAAA.AAA\\AAAAAAAA.AAA\\AAAAAAAA.AAA\\BBBBBBB.BBB";
  ASSERT_EQ(deep.size(), 63u);
  std::string host = deep;
  std::replace(host.begin(), host.end(), '\\', '/');
  const std::vector<std::string> folders = {host};
  TestMachine m(&folders, MachineOptions{});
  DosFileServices files(m.machine());
  int error = -1;
  files.ChangeDir(deep, error);
  ASSERT_EQ(error, 0);
  std::string text(64, '#');
  int length = 0;
  files.CurrentDir(text, length);
  EXPECT_EQ(length, 63);
  EXPECT_EQ(text, deep + '\0');
}

TEST_F(DosFiles, ChangeDirGivesZeroOrTheError) {
  m_.drive().folder("SUB/INNER");
  const std::vector<std::tuple<std::string, int, std::string>> cases = {
      {"SUB", 0, "SUB"}, {"INNER", 0, "SUB\\INNER"},  // relative to the new current folder
      {"..", 0, "SUB"},  {"C:\\MISSING", 3, "SUB"},  {"A:\\", 21, "SUB"},
      {"\\", 0, ""},     {"C:\\\\SUB", 0, "SUB"},
  };
  for (const auto& [path, code, now_in] : cases) {
    int error = -1;
    files_.ChangeDir(path, error);
    EXPECT_EQ(error, code) << path;
    std::string text(64, ' ');
    int length = 0;
    files_.CurrentDir(text, length);
    EXPECT_EQ(text.substr(0, static_cast<std::size_t>(length)), now_in) << path;
  }
}

TEST_F(DosFiles, FileReadFillsTheBufferThenReportsTheEnd) {
  m_.drive().put("TEN.BIN", "0123456789");
  int handle = -1, error = -1;
  files_.FileOpen("TEN.BIN", 0, 2, handle, error);
  ASSERT_EQ(error, 0);
  struct Step {
    std::size_t size;
    int count;
    int error;
    std::string bytes;
  };
  const std::vector<Step> steps = {
      {4, 4, 0, "0123"}, {0, 0, 0, ""}, {4, 4, 0, "4567"}, {4, 2, -1, "89"}, {4, 0, -1, ""}};
  for (const Step& s : steps) {
    std::string buffer(s.size, '.');
    int count = 99;
    error = 99;
    files_.FileRead(handle, buffer, count, error);
    EXPECT_EQ(count, s.count);
    EXPECT_EQ(error, s.error);
    EXPECT_EQ(buffer.substr(0, static_cast<std::size_t>(std::max(count, 0))), s.bytes);
  }
  files_.FileClose(handle);
  std::string buffer(4, '.');
  int count = 99;
  files_.FileRead(handle, buffer, count, error);
  EXPECT_EQ(error, 6);  // the handle is closed
  EXPECT_EQ(count, 0);
}

TEST_F(DosFiles, FileOpenRefusals) {
  m_.drive().put("LOCKED.TXT", "x");
  m_.drive().makeReadOnly("LOCKED.TXT");
  struct Case {
    std::string name;
    int access;
    int error;
  };
  for (const Case& c : {Case{"MISSING.TXT", 0, 2}, Case{"C:\\NOWHERE\\A.TXT", 0, 3},
                        Case{"SUB", 0, 5}, Case{"LOCKED.TXT", 1, 5}, Case{"LOCKED.TXT", 2, 5},
                        Case{"CONFIG.SYS", 3, 12}, Case{"A:\\CONFIG.SYS", 0, 21}}) {
    int handle = -7, error = 0;
    files_.FileOpen(c.name, c.access, 0, handle, error);
    EXPECT_EQ(error, c.error) << c.name << " access " << c.access;
    EXPECT_EQ(handle, -7) << "a failed open gives no handle";
  }
}

TEST(DosFileAttributes, HiddenSystemAndFoldersOnlyWhenAskedForReadOnlyAlways) {
  TestMachine m;
  HostFaults faults;
  faults.dos_attributes = {{"HIDDEN.TXT", 2}, {"SYSTEM.TXT", 4}, {"BOTH.TXT", 6}};
  for (const char* name : {"NORMAL.TXT", "LOCKED.TXT", "HIDDEN.TXT", "SYSTEM.TXT", "BOTH.TXT"}) {
    m.drive().put(name, "x");
  }
  m.drive().makeReadOnly("LOCKED.TXT");
  m.drive().folder("FOLDER");
  Dos drives(m.drive().root(), "C:\\", std::make_unique<FaultyFileSystem>(faults));
  DosFileServices files(m.machine(), drives);

  const std::vector<std::pair<int, Names>> cases = {
      {0, {"LOCKED.TXT", "NORMAL.TXT"}},
      {1, {"LOCKED.TXT", "NORMAL.TXT"}},
      {32, {"LOCKED.TXT", "NORMAL.TXT"}},
      {2, {"HIDDEN.TXT", "LOCKED.TXT", "NORMAL.TXT"}},
      {4, {"LOCKED.TXT", "NORMAL.TXT", "SYSTEM.TXT"}},
      {6, {"BOTH.TXT", "HIDDEN.TXT", "LOCKED.TXT", "NORMAL.TXT", "SYSTEM.TXT"}},
      {7, {"BOTH.TXT", "HIDDEN.TXT", "LOCKED.TXT", "NORMAL.TXT", "SYSTEM.TXT"}},
      {16, {"FOLDER", "LOCKED.TXT", "NORMAL.TXT"}},
      {0x3F, {"BOTH.TXT", "FOLDER", "HIDDEN.TXT", "LOCKED.TXT", "NORMAL.TXT", "SYSTEM.TXT"}},
      {0x40 | 2, {"HIDDEN.TXT", "LOCKED.TXT", "NORMAL.TXT"}},  // only the low six bits count
      {8, {}},  // the volume label, which the drive has none of
  };
  for (const auto& [attributes, names] : cases) {
    EXPECT_EQ(listing(files, "*.*", attributes), names) << "attributes " << attributes;
    EXPECT_EQ(files.CountFiles("*.*", attributes), static_cast<int>(names.size()))
        << "attributes " << attributes;
  }
  EXPECT_EQ(files.FindFirst("FOLDER", 16), 0);
  EXPECT_EQ(files.searchBlock().attribute() & 16, 16);
}

// A failing host: the operation ends at once with the disk error's code
// (19 write-protected, 21 drive not ready, 31 general failure).
TEST(DosFileDiskErrors, GiveTheirCodeAndNoPrompt) {
  struct Case {
    const char* what;
    int host_errno;
    int code;
  };
  for (const Case c : {Case{"read-only medium", EROFS, 19}, Case{"missing device", ENODEV, 21},
                       Case{"no medium", ENOMEDIUM, 21}, Case{"input/output error", EIO, 31}}) {
    SCOPED_TRACE(c.what);
    TestMachine m;
    m.drive().put("DATA.BIN", "0123456789");
    HostFaults faults;
    Dos drives(m.drive().root(), "C:\\", std::make_unique<FaultyFileSystem>(faults));
    DosFileServices files(m.machine(), drives);
    const double start_s = m.host().now();

    faults.list_error = c.host_errno;
    EXPECT_EQ(files.FindFirst("*.*", 0), c.code);
    EXPECT_EQ(files.CountFiles("*.*", 0), -c.code);
    faults.list_error = 0;

    int handle = -1, error = -1, count = 99;
    files.FileOpen("DATA.BIN", 0, 0, handle, error);
    ASSERT_EQ(error, 0);
    faults.read_error = c.host_errno;
    std::string buffer(4, '.');
    files.FileRead(handle, buffer, count, error);
    EXPECT_EQ(error, c.code);
    EXPECT_EQ(count, 0);
    faults.read_error = 0;
    files.FileClose(handle);

    faults.open_error = c.host_errno;
    handle = -7;
    files.FileOpen("DATA.BIN", 0, 0, handle, error);
    EXPECT_EQ(error, c.code);
    EXPECT_EQ(handle, -7);
    int exists = 99;
    files.FileExists("DATA.BIN", exists);
    EXPECT_EQ(exists, 0);
    faults.open_error = 0;

    EXPECT_EQ(m.host().now(), start_s) << "nothing waited for an answer";
  }
}

TEST(Reboot, SetsTheWarmStartFlagAndAsksTheHostForARestart) {
  TestMachine m;
  m.drive().put("OPEN.TXT", "x");
  DosFileServices files(m.machine());
  int handle = -1, error = -1;
  files.FileOpen("OPEN.TXT", 0, 0, handle, error);
  ASSERT_EQ(error, 0);
  std::optional<StopReason> stopped;
  try {
    files.Reboot();
  } catch (const MachineStop& stop) {
    stopped = stop.reason;
  }
  EXPECT_EQ(stopped, StopReason::kRestart);
  EXPECT_EQ(m.machine().lowMemory().biosWord(LowMemory::kResetFlag), 0x1234);
  std::string buffer(1, '.');
  int count = 0;
  files.FileRead(handle, buffer, count, error);
  EXPECT_EQ(error, 6) << "the restart closed the files";
}

}  // namespace
}  // namespace zelvoria
