// A write that breaks off half-way, with every later write failing too, so
// that nothing can be put back: the file still holds its old contents whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/search_block.h"
#include "tests/platform/dos_faulty_host.h"
#include "tests/platform/dos_test_drive.h"
#include "tests/platform/fault_points_host.h"

namespace zelvoria {
namespace {

using testing::asBytes;
using testing::FaultRun;
using testing::FaultyFileSystem;
using testing::HostFaults;
using testing::RunAtEveryFault;
using testing::TestDrive;

class DosWholeWritesTest : public ::testing::Test {
 protected:
  DosWholeWritesTest() : dos_(drive_.root(), "C:\\", std::make_unique<FaultyFileSystem>(faults_)) {}

  // The next write stops after half a record, and no write works after it.
  void BreakWritesHalfWay() {
    faults_.failing_writes = 1;
    faults_.failing_write_bytes = 5;
    faults_.writes_stay_broken = true;
  }
  void Heal() {
    faults_.broken = false;
    faults_.writes_stay_broken = false;
    faults_.change_error = 0;
  }
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    SearchBlock block;
    for (int rc = dos_.findFirst("*.*", 0x16, block); rc == 0; rc = dos_.findNext(block)) {
      names.push_back(block.name());
    }
    return names;
  }

  TestDrive drive_;
  HostFaults faults_;
  Dos dos_;
};

const std::string kTable = "ANNA    90BERT    80CARL    70";

TEST_F(DosWholeWritesTest, HalfARecordWithNoWayBackLeavesTheOldRecords) {
  struct Case {
    const char* what;
    long record;
  } cases[] = {{"overwrite", 2}, {"append", 4}, {"past the end", 6}};
  for (const Case& c : cases) {
    drive_.put("SCORE.KVT", kTable);
    DosResult<int> file = dos_.open("SCORE.KVT", 10);
    ASSERT_TRUE(file.ok());
    BreakWritesHalfWay();
    EXPECT_NE(dos_.writeRecord(file.value, c.record, "DORA    85"), 0) << c.what;
    EXPECT_EQ(drive_.bytes("SCORE.KVT"), kTable) << c.what;
    EXPECT_EQ(dos_.readRecord(file.value, 2).value, "BERT    80") << c.what;
    Heal();
    dos_.close(file.value);
  }
}

TEST_F(DosWholeWritesTest, HalfAHandleWriteWithNoWayBackLeavesTheOldBytes) {
  drive_.put("NOTES.TXT", kTable);
  DosResult<int> file = dos_.openHandle("NOTES.TXT", 1);
  ASSERT_TRUE(file.ok());
  BreakWritesHalfWay();
  EXPECT_FALSE(dos_.writeHandle(file.value, asBytes("0123456789")).ok());
  dos_.close(file.value);
  EXPECT_EQ(drive_.bytes("NOTES.TXT"), kTable);
}

TEST_F(DosWholeWritesTest, ARefusedRenameLeavesTheFileAndNothingTheProgramsSee) {
  drive_.put("SCORE.KVT", kTable);
  DosResult<int> file = dos_.open("SCORE.KVT", 10);
  ASSERT_TRUE(file.ok());
  faults_.change_error = EIO;  // neither the rename nor the clean-up goes through
  EXPECT_NE(dos_.writeRecord(file.value, 1, "DORA    85"), 0);
  EXPECT_EQ(drive_.bytes("SCORE.KVT"), kTable);
  EXPECT_EQ(Listed(), std::vector<std::string>{"SCORE.KVT"});

  // Once the drive works again the write goes through over what was left.
  Heal();
  EXPECT_EQ(dos_.writeRecord(file.value, 1, "DORA    85"), 0);
  EXPECT_EQ(dos_.writeRecord(file.value, 3, "EMIL    60"), 0);
  dos_.close(file.value);
  EXPECT_EQ(drive_.bytes("SCORE.KVT"), "DORA    85BERT    80EMIL    60");
  EXPECT_EQ(Listed(), std::vector<std::string>{"SCORE.KVT"});
}

TEST_F(DosWholeWritesTest, EveryHandleOnTheFileSeesTheNewRecord) {
  drive_.put("SCORE.KVT", kTable);
  DosResult<int> writer = dos_.open("SCORE.KVT", 10);
  DosResult<int> reader = dos_.open("score.kvt", 10);
  ASSERT_TRUE(writer.ok() && reader.ok());
  ASSERT_EQ(dos_.writeRecord(writer.value, 2, "DORA    85"), 0);
  EXPECT_EQ(dos_.readRecord(reader.value, 2).value, "DORA    85");
  // And a write through the second handle keeps the first one's record.
  ASSERT_EQ(dos_.writeRecord(reader.value, 3, "EMIL    60"), 0);
  EXPECT_EQ(dos_.readRecord(writer.value, 3).value, "EMIL    60");
  dos_.close(writer.value);
  dos_.close(reader.value);
  EXPECT_EQ(drive_.bytes("SCORE.KVT"), "ANNA    90DORA    85EMIL    60");
}

TEST_F(DosWholeWritesTest, AFileRenamedWhileOpenIsWrittenUnderItsNewName) {
  drive_.put("SCORE.KVT", kTable);
  DosResult<int> file = dos_.open("SCORE.KVT", 10);
  ASSERT_TRUE(file.ok());
  ASSERT_EQ(dos_.rename("SCORE.KVT", "OLD.KVT"), 0);
  ASSERT_EQ(dos_.writeRecord(file.value, 1, "DORA    85"), 0);
  dos_.close(file.value);
  EXPECT_FALSE(drive_.exists("SCORE.KVT"));
  EXPECT_EQ(drive_.bytes("OLD.KVT"), "DORA    85BERT    80CARL    70");
}

TEST_F(DosWholeWritesTest, AFileDeletedWhileOpenIsNotBroughtBack) {
  drive_.put("SCORE.KVT", kTable);
  DosResult<int> file = dos_.open("SCORE.KVT", 10);
  ASSERT_TRUE(file.ok());
  ASSERT_EQ(dos_.remove("SCORE.KVT"), 0);
  EXPECT_EQ(dos_.writeRecord(file.value, 1, "DORA    85"), 0);
  EXPECT_EQ(dos_.readRecord(file.value, 1).value, "DORA    85");
  dos_.close(file.value);
  EXPECT_FALSE(drive_.exists("SCORE.KVT"));
}

// With the host failing at one call (an error, a short write, a kill before
// or after it, the flushes included), a record write leaves the old file or
// the new one, and the old one only with an error said; a rename leaves the
// file whole under one of its two names.
TEST(DosFaultPoints, ARecordWriteAndARenameEndOldOrNewAtEveryFault) {
  const std::string old_bytes = "AAAAAAAAAABBBBBBBBBBCCCCCCCCCC";
  const std::string new_bytes = "AAAAAAAAAANEW       CCCCCCCCCC";
  const int writes = RunAtEveryFault([&](FaultRun& run) {
    TestDrive drive;
    drive.put("DATA.KVT", old_bytes);
    int error = 0;
    {
      Dos dos(drive.root(), "C:\\", std::move(run.host));
      const DosResult<int> file = dos.open("DATA.KVT", 10);
      error = file.ok() ? dos.writeRecord(file.value, 2, "NEW") : file.error;
    }
    const std::string bytes = drive.bytes("DATA.KVT");
    EXPECT_TRUE(bytes == new_bytes || (bytes == old_bytes && error != 0))
        << run.what << ": " << bytes << " error " << error;
  });
  const int renames = RunAtEveryFault([&](FaultRun& run) {
    TestDrive drive;
    drive.put("AUTOEXEC.BAT", "old\r\n");
    int error = 0;
    {
      Dos dos(drive.root(), "C:\\", std::move(run.host));
      error = dos.rename("AUTOEXEC.BAT", "AUTOEXEC.BAC");
    }
    const bool moved = drive.exists("AUTOEXEC.BAC");
    EXPECT_NE(moved, drive.exists("AUTOEXEC.BAT")) << run.what;
    EXPECT_EQ(drive.bytes(moved ? "AUTOEXEC.BAC" : "AUTOEXEC.BAT"), "old\r\n") << run.what;
    EXPECT_TRUE(moved || error != 0) << run.what;
  });
  EXPECT_GT(writes + renames, 40);
}

// The order that survives a power cut: the new file is flushed before it
// takes the old one's name, and the folder after; a rename flushes its folder.
TEST(DosFaultPoints, ARecordWriteFlushesTheFileBeforeTheRenameAndTheFolderAfter) {
  TestDrive drive;
  drive.put("DATA.KVT", "AAAAAAAAAABBBBBBBBBB");
  FaultRun run = testing::MakeFaultRun({}, "");
  {
    Dos dos(drive.root(), "C:\\", std::move(run.host));
    const DosResult<int> file = dos.open("DATA.KVT", 10);
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(dos.writeRecord(file.value, 1, "NEW"), 0);
    ASSERT_EQ(dos.rename("DATA.KVT", "DATA.OLD"), 0);
  }
  std::vector<std::string> flushes_and_renames;
  for (const std::string& call : run.gate->trace()) {
    if (call == "sync" || call == "syncFolder" || call == "replaceFile" || call == "rename") {
      flushes_and_renames.push_back(call);
    }
  }
  EXPECT_EQ(flushes_and_renames, (std::vector<std::string>{"sync", "replaceFile", "syncFolder",
                                                           "rename", "syncFolder"}));
}

}  // namespace
}  // namespace zelvoria
