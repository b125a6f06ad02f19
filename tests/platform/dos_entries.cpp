// Deleting and renaming files, making and removing folders.
#include <gtest/gtest.h>

#include <string>

#include "platform/dos/dos.h"
#include "tests/platform/dos_faulty_host.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria {
namespace {

using testing::FaultyFileSystem;
using testing::HostFaults;
using testing::TestDrive;

// Each check builds on the ones before it: the first remove takes p3.bat away, so asking again
// reports a missing file, and the last listing shows that no refused call deleted anything.
TEST(DosRemoveTest, ASingleNameDeletesOneFile) {
  TestDrive drive;
  drive.put("p3.bat", "x");
  drive.put("KEEP.BAT", "x");
  drive.put("LOCKED.BAT", "x");
  drive.makeReadOnly("LOCKED.BAT");
  drive.folder("SUB");
  Dos dos = drive.dos("C:\\");
  // The host name is lower case and the path doubles the backslash after the drive, yet both must
  // still lead to p3.bat.
  EXPECT_EQ(dos.remove("C:\\\\P3.BAT"), 0);
  EXPECT_EQ(dos.remove("P3.BAT"), dos_error::kFileNotFound);
  EXPECT_EQ(dos.remove("LOCKED.BAT"), dos_error::kAccessDenied);
  // SUB is empty, so it is refused for being a folder and not for what it holds.
  EXPECT_EQ(dos.remove("SUB"), dos_error::kAccessDenied);
  EXPECT_EQ(dos.remove("NOWHERE\\X.BAT"), dos_error::kPathNotFound);
  EXPECT_EQ(dos.remove(""), dos_error::kFileNotFound);
  EXPECT_EQ(drive.hostNames(), (std::set<std::string>{"KEEP.BAT", "LOCKED.BAT", "SUB"}));
}

TEST(DosRemoveTest, WildcardsDeleteEveryMatchingFileThatMayGo) {
  TestDrive drive;
  for (const char* name :
       {"RMR01011.993", "RMR01021.993", "RMR01031.993", "RMR.HID", "QUOTES.KVT"}) {
    drive.put(std::string("CALENDAR/") + name, "x");
  }
  drive.put("CALENDAR/RMR01041.993", "read-only");
  drive.makeReadOnly("CALENDAR/RMR01041.993");
  drive.folder("CALENDAR/RMRDIR");
  HostFaults faults;
  // The faulty host puts the hidden bit on the entry of this name, both when listing and when
  // looking at it alone.
  faults.dos_attributes = {{"RMR.HID", 0x02}};
  // The file system keeps a reference to faults, so faults has to be declared before dos and
  // outlive it.
  Dos dos(drive.root(), "C:\\CALENDAR", std::make_unique<FaultyFileSystem>(faults));

  // One error covers the whole pattern: the three writable RMR010x1.993 files are gone although
  // the call reports a refusal. A caller can't take a nonzero result to mean that nothing was
  // deleted.
  EXPECT_EQ(dos.remove("RMR?????.???"), dos_error::kAccessDenied);  // the read-only one stayed
  EXPECT_EQ(drive.hostNames("CALENDAR"),
            (std::set<std::string>{"RMR01041.993", "RMR.HID", "RMRDIR", "QUOTES.KVT"}));
  EXPECT_EQ(dos.remove("*.XYZ"), dos_error::kFileNotFound);
  EXPECT_EQ(dos.remove("*.KVT"), 0);
  EXPECT_EQ(drive.hostNames("CALENDAR"),
            (std::set<std::string>{"RMR01041.993", "RMR.HID", "RMRDIR"}));
  EXPECT_EQ(dos.remove("RMR.HID"), dos_error::kFileNotFound);  // hidden files are not matched
}

TEST(DosRemoveTest, AnOpenFileCanBeDeletedAndMadeAgain) {
  TestDrive drive;
  drive.put("HISCORE.KVT", "37    ");
  Dos dos = drive.dos("C:\\");
  // The second argument is the record length, so the six bytes "37    " are one record.
  DosResult<int> file = dos.open("HiScore.Kvt", 6);
  ASSERT_TRUE(file.ok());
  ASSERT_EQ(dos.close(file.value), 0);
  ASSERT_EQ(dos.remove("Hiscore.kvt"), 0);
  file = dos.open("Hiscore.kvt", 6);
  ASSERT_TRUE(file.ok());
  // The open after the remove makes an empty file. Had the old contents come back, the count would
  // be 1.
  EXPECT_EQ(dos.recordCount(file.value).value, 0);
  ASSERT_EQ(dos.writeRecord(file.value, 1, " 25"), 0);
  dos.close(file.value);
  // The three characters of " 25" are padded with blanks to the record length of six.
  EXPECT_EQ(drive.bytes("HISCORE.KVT"), " 25   ");
}

// A rename refuses a name that is taken, so the order matters: the active file is first parked as
// .BAC, the chosen one takes the free name, and the parked one then gets the name the chosen one
// left.
TEST(DosRenameTest, TheSwitchersThreeRenamesSwapTwoFiles) {
  TestDrive drive;
  drive.put("autoexec.bat", "old active");
  drive.put("AUTOEXEC.BA1", "chosen");
  Dos dos = drive.dos("C:\\GAMES");
  EXPECT_EQ(dos.rename("c:\\Autoexec.bat", "c:\\Autoexec.Bac"), 0);
  EXPECT_EQ(dos.rename("c:\\AUTOEXEC.BA1", "c:\\Autoexec.Bat"), 0);
  EXPECT_EQ(dos.rename("c:\\Autoexec.Bac", "c:\\AUTOEXEC.BA1"), 0);
  EXPECT_EQ(drive.hostNames(), (std::set<std::string>{"AUTOEXEC.BAT", "AUTOEXEC.BA1"}));
  EXPECT_EQ(drive.bytes("AUTOEXEC.BAT"), "chosen");
  EXPECT_EQ(drive.bytes("AUTOEXEC.BA1"), "old active");
}

TEST(DosRenameTest, Refusals) {
  TestDrive drive;
  drive.put("A.TXT", "a");
  drive.put("b.txt", "b");
  drive.put("SUB/IN.TXT", "in");
  drive.folder("OTHER");
  Dos dos = drive.dos("C:\\");
  struct Case {
    const char* from;
    const char* to;
    int error;
  };
  // The cases share one drive and A.TXT has to survive each of them. B.TXT clashes with the host's
  // b.txt because case is ignored, and by the same rule A.TXT blocks its own change to a.txt. SUB
  // may not move into another folder, though the target name is free.
  for (Case c : {Case{"A.TXT", "B.TXT", dos_error::kAccessDenied},  // the name is taken
                 Case{"A.TXT", "a.txt", dos_error::kAccessDenied},
                 Case{"MISSING.TXT", "C.TXT", dos_error::kFileNotFound},
                 Case{"A.TXT", "NOWHERE\\C.TXT", dos_error::kPathNotFound},
                 Case{"A.TXT", "C?.TXT", dos_error::kPathNotFound},
                 Case{"SUB", "OTHER\\SUB", dos_error::kAccessDenied}}) {
    EXPECT_EQ(dos.rename(c.from, c.to), c.error) << c.from << " -> " << c.to;
  }
  EXPECT_EQ(drive.bytes("A.TXT"), "a");
  EXPECT_EQ(drive.bytes("b.txt"), "b");

  // A file may move to another folder; a folder may be renamed in place.
  EXPECT_EQ(dos.rename("A.TXT", "other\\moved.txt"), 0);
  // The new name was given in lower case but is stored on the host in upper case.
  EXPECT_EQ(drive.bytes("OTHER/MOVED.TXT"), "a");
  EXPECT_EQ(dos.rename("SUB", "NEWSUB"), 0);
  EXPECT_EQ(drive.bytes("NEWSUB/IN.TXT"), "in");
}

TEST(DosFoldersTest, MakeAndRemoveFolders) {
  TestDrive drive;
  drive.put("FULL/X.TXT", "x");
  Dos dos = drive.dos("C:\\");
  EXPECT_EQ(dos.makeDir("calendar"), 0);
  EXPECT_EQ(dos.makeDir("CALENDAR"), dos_error::kAccessDenied);
  EXPECT_EQ(dos.makeDir("NOWHERE\\SUB"), dos_error::kPathNotFound);
  EXPECT_EQ(dos.makeDir("C:\\"), dos_error::kPathNotFound);
  ASSERT_EQ(dos.makeDir("CALENDAR\\OLD"), 0);
  // Being inside OLD blocks the removal of OLD and also of CALENDAR above it.
  ASSERT_EQ(dos.changeDir("CALENDAR\\OLD"), 0);

  EXPECT_EQ(dos.removeDir("\\CALENDAR\\OLD"), dos_error::kRemoveCurrentDirectory);
  // CALENDAR isn't empty either, but the current-folder error wins over the access denied that a
  // full folder gives.
  EXPECT_EQ(dos.removeDir("\\CALENDAR"), dos_error::kRemoveCurrentDirectory);
  EXPECT_EQ(dos.removeDir("\\FULL"), dos_error::kAccessDenied);
  EXPECT_EQ(dos.removeDir("\\FULL\\X.TXT"), dos_error::kPathNotFound);
  EXPECT_EQ(dos.removeDir("\\MISSING"), dos_error::kPathNotFound);
  // Leaving OLD has to come first, and the relative path below is then resolved from the root.
  ASSERT_EQ(dos.changeDir("\\"), 0);
  EXPECT_EQ(dos.removeDir("CALENDAR\\OLD"), 0);
  EXPECT_EQ(drive.hostNames(), (std::set<std::string>{"CALENDAR", "FULL"}));
  EXPECT_TRUE(drive.hostNames("CALENDAR").empty());
}

}  // namespace
}  // namespace zelvoria
