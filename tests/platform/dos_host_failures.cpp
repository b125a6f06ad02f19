// Host failures reach the program as DOS error numbers, and a failed write
// leaves the file as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/dos/dos.h"
#include "tests/platform/dos_faulty_host.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria {
namespace {

using testing::asBytes;
using testing::FaultyFileSystem;
using testing::HostFaults;
using testing::TestDrive;

class DosHostFailuresTest : public ::testing::Test {
 protected:
  DosHostFailuresTest()
      : dos_(drive_.root(), "C:\\", std::make_unique<FaultyFileSystem>(faults_)) {}
  TestDrive drive_;
  HostFaults faults_;
  Dos dos_;
};

TEST_F(DosHostFailuresTest, FullDiskUndoesAPartialExtension) {
  const std::string original = "ONE       1         TWO       2         ";
  drive_.put("SCORE.KVT", original);
  DosResult<int> file = dos_.open("SCORE.KVT", 20);
  ASSERT_TRUE(file.ok());
  faults_.space_left_bytes = 30;  // room for the gap, not for record 4 itself
  EXPECT_EQ(dos_.writeRecord(file.value, 4, "FOUR      4"), dos_error::kGeneralFailure);
  EXPECT_EQ(dos_.recordCount(file.value).value, 2);
  EXPECT_EQ(drive_.bytes("SCORE.KVT"), original);

  // With room again the same write goes through.
  faults_.space_left_bytes = -1;
  EXPECT_EQ(dos_.writeRecord(file.value, 4, "FOUR      4"), 0);
  dos_.close(file.value);
  EXPECT_EQ(drive_.bytes("SCORE.KVT"), original + std::string(20, ' ') + "FOUR      4         ");
}

TEST_F(DosHostFailuresTest, BrokenOffOverwritePutsTheOldBytesBack) {
  const std::string original = "AAAAAAAAAABBBBBBBBBB";
  drive_.put("R.KVT", original);
  DosResult<int> file = dos_.open("R.KVT", 10);
  ASSERT_TRUE(file.ok());
  faults_.failing_writes = 1;  // the first write stops after 4 bytes with EIO
  faults_.failing_write_bytes = 4;
  faults_.write_error = EIO;
  EXPECT_EQ(dos_.writeRecord(file.value, 1, "xxxxxxxxxx"), dos_error::kGeneralFailure);
  dos_.close(file.value);
  EXPECT_EQ(drive_.bytes("R.KVT"), original);
}

TEST_F(DosHostFailuresTest, FullDiskDropsOnlyTheLineThatDidNotFit) {
  DosResult<int> file = dos_.createText("P6.BAT");
  ASSERT_TRUE(file.ok());
  ASSERT_EQ(dos_.writeLine(file.value, "@ECHO OFF"), 0);
  faults_.space_left_bytes = 5;
  EXPECT_EQ(dos_.writeLine(file.value, "EDIT c:\\AUTOEXEC.BA1"), dos_error::kGeneralFailure);
  EXPECT_EQ(drive_.bytes("P6.BAT"), "@ECHO OFF\r\n");
  faults_.space_left_bytes = -1;
  ASSERT_EQ(dos_.writeLine(file.value, "C:"), 0);
  dos_.close(file.value);
  EXPECT_EQ(drive_.bytes("P6.BAT"), "@ECHO OFF\r\nC:\r\n");
}

TEST_F(DosHostFailuresTest, FullDiskOnAHandleWriteKeepsTheFile) {
  drive_.put("DATA.BIN", "abc");
  DosResult<int> handle = dos_.openHandle("DATA.BIN", 2);
  ASSERT_TRUE(handle.ok());
  faults_.space_left_bytes = 2;
  EXPECT_EQ(dos_.writeHandle(handle.value, asBytes("123456")).error, dos_error::kGeneralFailure);
  dos_.closeHandle(handle.value);
  EXPECT_EQ(drive_.bytes("DATA.BIN"), "abc");
}

TEST_F(DosHostFailuresTest, ReadOnlyMediumGivesWriteProtected) {
  drive_.put("Soundnf.kvt", "1");
  drive_.put("OLD.TXT", "old");
  faults_.open_for_writing_error = EROFS;
  faults_.change_error = EROFS;

  // Settings can still be read from a write-protected disk.
  DosResult<int> file = dos_.open("SOUNDNF.KVT", 82);
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(dos_.readRecord(file.value, 1).value.substr(0, 2), "1 ");
  EXPECT_EQ(dos_.writeRecord(file.value, 1, "0"), dos_error::kWriteProtected);
  dos_.close(file.value);

  EXPECT_EQ(dos_.open("NEW.KVT", 4).error, dos_error::kWriteProtected);
  EXPECT_EQ(dos_.createText("OLD.TXT").error, dos_error::kWriteProtected);
  EXPECT_EQ(dos_.openHandle("OLD.TXT", 1).error, dos_error::kWriteProtected);
  EXPECT_EQ(dos_.remove("OLD.TXT"), dos_error::kWriteProtected);
  EXPECT_EQ(dos_.rename("OLD.TXT", "NEW.TXT"), dos_error::kWriteProtected);
  EXPECT_EQ(dos_.makeDir("NEWDIR"), dos_error::kWriteProtected);
  EXPECT_EQ(drive_.bytes("Soundnf.kvt"), "1");
  EXPECT_EQ(drive_.bytes("OLD.TXT"), "old");
  EXPECT_EQ(drive_.hostNames(), (std::set<std::string>{"Soundnf.kvt", "OLD.TXT"}));
}

TEST_F(DosHostFailuresTest, MissingDeviceGivesDriveNotReady) {
  drive_.put("X.TXT", "x");
  faults_.open_error = ENXIO;
  EXPECT_EQ(dos_.openHandle("X.TXT", 0).error, dos_error::kDriveNotReady);
  EXPECT_EQ(dos_.openText("X.TXT").error, dos_error::kDriveNotReady);
  faults_.open_error = 0;
  faults_.list_error = ENOMEDIUM;
  SearchBlock block;
  EXPECT_EQ(dos_.findFirst("*.*", 0, block), dos_error::kDriveNotReady);
  EXPECT_EQ(dos_.openHandle("X.TXT", 0).error, dos_error::kDriveNotReady);
}

TEST_F(DosHostFailuresTest, ReadErrorsAreGeneralFailures) {
  drive_.put("R.KVT", "0123456789");
  drive_.put("T.TXT", "line\r\n");
  DosResult<int> records = dos_.open("R.KVT", 5);
  DosResult<int> handle = dos_.openHandle("R.KVT", 0);
  DosResult<int> text = dos_.openText("T.TXT");
  ASSERT_TRUE(records.ok() && handle.ok() && text.ok());
  faults_.read_error = EIO;
  std::array<uint8_t, 4> buffer{};
  EXPECT_EQ(dos_.readRecord(records.value, 1).error, dos_error::kGeneralFailure);
  EXPECT_EQ(dos_.readHandle(handle.value, buffer).error, dos_error::kGeneralFailure);
  EXPECT_TRUE(dos_.atEnd(text.value));  // nothing more can be read
  EXPECT_EQ(dos_.writeRecord(records.value, 1, "xxxxx"), dos_error::kGeneralFailure);
  dos_.closeAll();
  EXPECT_EQ(drive_.bytes("R.KVT"), "0123456789");
}

TEST(DosErrorTest, HostErrorsMapOntoDosNumbers) {
  struct Case {
    int host_errno;
    int dos;
  };
  for (Case c : {Case{0, 0}, Case{ENOENT, 2}, Case{ENOTDIR, 3}, Case{EACCES, 5}, Case{EPERM, 5},
                 Case{EISDIR, 5}, Case{EEXIST, 5}, Case{ENOTEMPTY, 5}, Case{EMFILE, 4},
                 Case{EROFS, 19}, Case{ENXIO, 21}, Case{ENODEV, 21}, Case{ENOMEDIUM, 21},
                 Case{EIO, 31}, Case{ENOSPC, 31}, Case{EDQUOT, 31}, Case{EFBIG, 31}}) {
    EXPECT_EQ(dos_error::fromHost(c.host_errno), c.dos) << c.host_errno;
  }
  EXPECT_EQ(dos_error::fromHost(ENOENT, dos_error::kPathNotFound), 3);
}

}  // namespace
}  // namespace zelvoria
