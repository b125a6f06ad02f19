// How DOS names reach the host folder behind drive C:.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/dos_name.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria {
namespace {

using testing::TestDrive;

// The whole content of a file, read through a handle; "" when it cannot be opened.
std::string readThrough(Dos& dos, std::string_view name, int* error = nullptr) {
  DosResult<int> handle = dos.openHandle(name, 0);
  if (error != nullptr) *error = handle.error;
  if (!handle.ok()) return "";
  std::array<uint8_t, 256> buffer{};
  DosResult<std::size_t> got = dos.readHandle(handle.value, buffer);
  dos.closeHandle(handle.value);
  return std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got.value));
}

TEST(DosPathsTest, NamesMatchHostEntriesWithoutRegardToCase) {
  TestDrive drive;
  drive.put("games/score.kvt", "scores");
  Dos dos = drive.dos("C:\\");
  for (const char* name : {"C:\\GAMES\\SCORE.KVT", "c:\\games\\Score.Kvt", "\\Games\\sCORE.kVT",
                           "Games\\score.kvt", "C:GAMES\\SCORE.KVT", "c:/games/score.kvt"}) {
    int error = -1;
    EXPECT_EQ(readThrough(dos, name, &error), "scores") << name;
    EXPECT_EQ(error, 0) << name;
  }
}

TEST(DosPathsTest, DoubledBackslashAfterTheDriveReachesTheRoot) {
  TestDrive drive;
  drive.put("Soundnf.kvt", "1");
  drive.put("GAMES/P6.BAT", "bat");
  Dos dos = drive.dos("C:\\GAMES");
  // What a program builds from drive, colon, backslash, an empty start
  // folder, another backslash and the file name.
  EXPECT_EQ(readThrough(dos, "C:\\\\Soundnf.kvt"), "1");
  EXPECT_EQ(readThrough(dos, "C:\\GAMES\\\\P6.BAT"), "bat");
  EXPECT_EQ(readThrough(dos, "C://games//p6.bat"), "bat");
}

TEST(DosPathsTest, DotDotAtTheRootStaysAtTheRoot) {
  TestDrive drive;
  drive.put("ROOT.TXT", "root");
  drive.folder("GAMES");
  std::ofstream(drive.outside() / "OUTSIDE.TXT") << "secret";
  Dos dos = drive.dos("C:\\GAMES");

  EXPECT_EQ(readThrough(dos, "..\\..\\..\\ROOT.TXT"), "root");
  int error = 0;
  EXPECT_EQ(readThrough(dos, "..\\..\\OUTSIDE.TXT", &error), "");
  EXPECT_EQ(error, dos_error::kFileNotFound);
  EXPECT_EQ(readThrough(dos, "C:\\..\\.\\ROOT.TXT"), "root");

  EXPECT_EQ(dos.changeDir(".."), 0);
  EXPECT_EQ(dos.currentDir(), "");
  EXPECT_EQ(dos.changeDir(".."), 0);
  EXPECT_EQ(dos.currentDir(), "");
}

TEST(DosPathsTest, SymbolicLinksOutOfTheDriveAreRefused) {
  TestDrive drive;
  std::filesystem::create_directory(drive.outside() / "elsewhere");
  std::ofstream(drive.outside() / "elsewhere" / "SECRET.TXT") << "secret";
  std::filesystem::create_directory_symlink(drive.outside() / "elsewhere", drive.root() / "OUTDIR");
  std::filesystem::create_symlink(drive.outside() / "elsewhere" / "SECRET.TXT",
                                  drive.root() / "LINK.TXT");
  std::filesystem::create_directory_symlink("..", drive.root() / "UP");
  drive.put("REAL.TXT", "real");
  std::filesystem::create_symlink("REAL.TXT", drive.root() / "ALIAS.TXT");
  std::filesystem::create_symlink("MISSING.TXT", drive.root() / "DANGLING.TXT");
  // Links to an outside file and folder that do not exist.
  std::filesystem::create_symlink(drive.outside() / "elsewhere" / "NONE.TXT",
                                  drive.root() / "NOLINK.TXT");
  std::filesystem::create_directory_symlink(drive.outside() / "nowhere", drive.root() / "NODIR");
  Dos dos = drive.dos("C:\\");

  int error = 0;
  for (const char* name : {"LINK.TXT", "OUTDIR\\SECRET.TXT", "UP\\elsewhere\\SECRET.TXT",
                           "NOLINK.TXT", "NODIR\\SECRET.TXT", "DANGLING.TXT"}) {
    EXPECT_EQ(readThrough(dos, name, &error), "") << name;
    EXPECT_EQ(error, dos_error::kPathNotFound) << name;
  }
  // Whether the outside path exists or not, every answer is the same.
  for (const char* name : {"LINK.TXT", "NOLINK.TXT"}) {
    EXPECT_EQ(dos.createText(name).error, dos_error::kPathNotFound) << name;
    EXPECT_EQ(dos.open(name, 10).error, dos_error::kPathNotFound) << name;
    EXPECT_EQ(dos.remove(name), dos_error::kPathNotFound) << name;
    EXPECT_EQ(dos.rename(name, "OTHER.TXT"), dos_error::kPathNotFound) << name;
    SearchBlock one;
    EXPECT_EQ(dos.findFirst(name, 0x16, one), 18) << name;
  }
  for (const char* name : {"OUTDIR", "NODIR", "UP"}) {
    EXPECT_EQ(dos.changeDir(name), dos_error::kPathNotFound) << name;
  }
  EXPECT_EQ(drive.bytes("../elsewhere/SECRET.TXT"), "secret");

  // A link that stays inside works like the entry it points at.
  EXPECT_EQ(readThrough(dos, "ALIAS.TXT"), "real");

  SearchBlock block;
  std::set<std::string> found;
  for (int rc = dos.findFirst("*.*", 0x16, block); rc == 0 && found.size() < 100;
       rc = dos.findNext(block)) {
    found.insert(block.name());
  }
  EXPECT_EQ(found, (std::set<std::string>{"ALIAS.TXT", "REAL.TXT"}));
}

TEST(DosPathsTest, HostEntriesWithoutAn83NameAreInvisible) {
  TestDrive drive;
  for (const char* name : {"longfilename.txt", "a.text", ".profile", "two.dots.txt", "with space",
                           "trail.", "caf\xC3\xA9.txt", "a+b.txt", "ninechars"}) {
    drive.put(name, "x");
  }
  drive.put("ok.txt", "ok");
  drive.put("A~1.$$$", "tilde");
  Dos dos = drive.dos("C:\\");

  SearchBlock block;
  std::set<std::string> found;
  for (int rc = dos.findFirst("*.*", 0x16, block); rc == 0 && found.size() < 100;
       rc = dos.findNext(block)) {
    found.insert(block.name());
  }
  EXPECT_EQ(found, (std::set<std::string>{"OK.TXT", "A~1.$$$"}));
  // The long name is cut to LONGFILE.TXT, which the host does not have.
  int error = 0;
  EXPECT_EQ(readThrough(dos, "longfilename.txt", &error), "");
  EXPECT_EQ(error, dos_error::kFileNotFound);
}

TEST(DosPathsTest, HostNamesDifferingOnlyInCaseShowAsOneEntry) {
  TestDrive drive;
  drive.put("NOTE.TXT", "upper");
  drive.put("note.txt", "lower");
  Dos dos = drive.dos("C:\\");
  SearchBlock block;
  ASSERT_EQ(dos.findFirst("*.*", 0, block), 0);
  EXPECT_EQ(block.name(), "NOTE.TXT");
  EXPECT_EQ(dos.findNext(block), dos_error::kNoMoreFiles);
  EXPECT_EQ(readThrough(dos, "note.txt"), "upper");  // the first spelling in byte order

  // The upper-case spelling stands for the name only when it is a file,
  // folder or link: a pipe there leaves the name to the next spelling.
  drive.put("pipe.kvt", "lower file");
  ASSERT_EQ(::mkfifo((drive.root() / "PIPE.KVT").c_str(), 0600), 0);
  EXPECT_EQ(readThrough(dos, "PIPE.KVT"), "lower file");
}

TEST(DosPathsTest, NewFilesAndFoldersGetUpperCaseNamesCutTo83) {
  TestDrive drive;
  drive.put("readme.txt", "old");
  Dos dos = drive.dos("C:\\");
  DosResult<int> text = dos.createText("score.kvt");
  ASSERT_TRUE(text.ok());
  dos.close(text.value);
  DosResult<int> records = dos.open("Alarms.kvt", 4);
  ASSERT_TRUE(records.ok());
  dos.close(records.value);
  ASSERT_EQ(dos.makeDir("calendar"), 0);
  DosResult<int> cut = dos.createText("calendar\\longfilename.text");
  ASSERT_TRUE(cut.ok());
  dos.close(cut.value);
  // An existing file keeps the host's spelling when it is written again.
  DosResult<int> again = dos.createText("README.TXT");
  ASSERT_TRUE(again.ok());
  dos.close(again.value);

  EXPECT_EQ(drive.hostNames(),
            (std::set<std::string>{"SCORE.KVT", "ALARMS.KVT", "CALENDAR", "readme.txt"}));
  EXPECT_EQ(drive.hostNames("CALENDAR"), (std::set<std::string>{"LONGFILE.TEX"}));
}

TEST(DosPathsTest, CurrentFolderFollowsChangeDir) {
  TestDrive drive;
  drive.put("GAMES/SUB/IN.TXT", "in");
  drive.put("GAMES/FILE.TXT", "file");
  Dos dos = drive.dos("C:\\GAMES");
  EXPECT_EQ(dos.currentDrive(), 'C');
  EXPECT_EQ(dos.currentDir(), "GAMES");
  EXPECT_EQ(readThrough(dos, "FILE.TXT"), "file");

  EXPECT_EQ(dos.changeDir("sub"), 0);
  EXPECT_EQ(dos.currentDir(), "GAMES\\SUB");
  EXPECT_EQ(readThrough(dos, "IN.TXT"), "in");

  // Failures leave the current folder alone.
  EXPECT_EQ(dos.changeDir("NOPE"), dos_error::kPathNotFound);
  EXPECT_EQ(dos.changeDir("C:\\GAMES\\FILE.TXT"), dos_error::kPathNotFound);
  EXPECT_EQ(dos.changeDir(""), dos_error::kPathNotFound);
  EXPECT_EQ(dos.changeDir("C:\\GA*"), dos_error::kPathNotFound);
  EXPECT_EQ(dos.currentDir(), "GAMES\\SUB");

  EXPECT_EQ(dos.changeDir("\\"), 0);
  EXPECT_EQ(dos.currentDir(), "");
  EXPECT_EQ(dos.changeDir("c:/games/sub/"), 0);
  EXPECT_EQ(dos.currentDir(), "GAMES\\SUB");
}

TEST(DosPathsTest, MissingStartFolderLeavesTheRootCurrent) {
  TestDrive drive;
  Dos dos = drive.dos("C:\\NOWHERE");
  EXPECT_EQ(dos.currentDir(), "");
}

TEST(DosPathsTest, NoDriveFolderFindsNothing) {
  TestDrive drive;
  drive.put("X.TXT", "x");
  // Run from inside the drive folder: an empty drive must not become it.
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(drive.root());
  Dos dos("", "C:\\");
  int error = 0;
  EXPECT_EQ(readThrough(dos, "X.TXT", &error), "");
  EXPECT_EQ(error, dos_error::kPathNotFound);
  EXPECT_EQ(dos.createText("NEW.TXT").error, dos_error::kPathNotFound);
  std::filesystem::current_path(before);
  EXPECT_FALSE(drive.exists("NEW.TXT"));
}

TEST(DosPathsTest, CurrentFolderTextFitsWhatDosCanGive) {
  TestDrive drive;
  // 7 components of 8 characters and 6 separators: 62 characters; one more
  // component passes 63.
  std::string path;
  for (int i = 0; i < 8; ++i) path += (i ? "/" : "") + std::string("FOLDER0") + char('1' + i);
  drive.folder(path);
  Dos dos = drive.dos("C:\\");
  EXPECT_EQ(dos.changeDir("FOLDER01\\FOLDER02\\FOLDER03\\FOLDER04\\FOLDER05\\FOLDER06\\FOLDER07"),
            0);
  EXPECT_EQ(dos.currentDir().size(), 62u);
  EXPECT_EQ(dos.changeDir("FOLDER08"), dos_error::kPathNotFound);
  EXPECT_EQ(dos.currentDir().size(), 62u);
}

TEST(DosPathsTest, OtherDrivesAreNotReadyOrInvalid) {
  TestDrive drive;
  drive.put("X.TXT", "x");
  Dos dos = drive.dos("C:\\");
  struct Case {
    const char* name;
    int error;
  };
  for (Case c :
       {Case{"A:\\X.TXT", dos_error::kDriveNotReady}, Case{"b:X.TXT", dos_error::kDriveNotReady},
        Case{"D:\\X.TXT", dos_error::kInvalidDrive}, Case{"z:X.TXT", dos_error::kInvalidDrive}}) {
    EXPECT_EQ(dos.openHandle(c.name, 0).error, c.error) << c.name;
    EXPECT_EQ(dos.changeDir(c.name), c.error) << c.name;
    SearchBlock block;
    EXPECT_EQ(dos.findFirst(c.name, 0, block), c.error) << c.name;
  }
}

TEST(DosNameTest, ComponentsAreCutTo83AsDosCutsThem) {
  struct Case {
    const char* component;
    bool wildcards;
    const char* cut;  // nullptr: refused
  };
  for (Case c : {Case{"longfilename.text", false, "LONGFILE.TEX"}, Case{"Foo.", false, "FOO"},
                 Case{"score.kvt", false, "SCORE.KVT"}, Case{".txt", false, nullptr},
                 Case{"a.b.c", false, nullptr}, Case{"a+b", false, nullptr},
                 Case{"a b", false, nullptr}, Case{"RMR?????.???", false, nullptr},
                 Case{"rmr?????.???", true, "RMR?????.???"}, Case{"*.*", true, "*.*"}}) {
    std::optional<std::string> cut = cutDosName(c.component, c.wildcards);
    if (c.cut == nullptr) {
      EXPECT_FALSE(cut.has_value()) << c.component;
    } else {
      EXPECT_EQ(cut.value_or("(refused)"), c.cut) << c.component;
    }
  }
}

}  // namespace
}  // namespace zelvoria
