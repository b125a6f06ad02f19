// Score.Kvt on a drive that works, and on one that refuses writes.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <set>
#include <string>

#include "blocks/score_file.h"
#include "tests/platform/dos_faulty_host.h"
#include "tests/platform/dos_test_drive.h"
#include "tests/platform/fault_points_host.h"

namespace zelvoria {
namespace {

using testing::FaultRun;
using testing::FaultyFileSystem;
using testing::HostFaults;
using testing::RunAtEveryFault;
using testing::TestDrive;

const std::string kBlank(20, ' ');

std::string Rec(const std::string& name, int32_t score) {
  return EncodeScoreRecord(name, score);
}

// A file of records from names and scores.
std::string FileOf(int entries) {
  std::string bytes;
  for (int i = 1; i <= entries; ++i) bytes += Rec("P" + std::to_string(i), 1000 - 100 * i);
  return bytes;
}

class ScoreFileTest : public ::testing::Test {
 protected:
  ScoreFileTest() : dos_(drive_.root(), "C:\\", std::make_unique<FaultyFileSystem>(faults_)) {}
  TestDrive drive_;
  HostFaults faults_;
  Dos dos_;
};

TEST_F(ScoreFileTest, NewDiskGetsTenBlankRecords) {
  {
    ScoreFile file(dos_);
    for (const std::string& record : file.records()) EXPECT_EQ(record, kBlank);
    EXPECT_FALSE(file.refused());
  }
  EXPECT_EQ(drive_.bytes("SCORE.KVT"), std::string(200, ' '));
}

TEST_F(ScoreFileTest, ShortFileReadsBlankPastItsEndAndIsNotExtendedByReading) {
  drive_.put("SCORE.KVT", FileOf(3));
  {
    ScoreFile file(dos_);
    EXPECT_EQ(file.records()[2], Rec("P3", 700));
    EXPECT_EQ(file.records()[3], kBlank);
  }
  EXPECT_EQ(drive_.bytes("SCORE.KVT"), FileOf(3));
}

TEST_F(ScoreFileTest, ShiftAndEntryWriteTheWholeTable) {
  drive_.put("SCORE.KVT", FileOf(10));
  {
    ScoreFile file(dos_);
    file.enter(1, Rec("NEW", 850));
    EXPECT_FALSE(file.refused());
  }
  std::string expected = Rec("P1", 900) + Rec("NEW", 850);
  for (int i = 2; i <= 9; ++i) expected += Rec("P" + std::to_string(i), 1000 - 100 * i);
  EXPECT_EQ(drive_.bytes("SCORE.KVT"), expected);
}

TEST_F(ScoreFileTest, DamagedScoreMovingDownStaysTheSameNumber) {
  drive_.put("SCORE.KVT", "LOW       -1e400    " + FileOf(9));
  {
    ScoreFile file(dos_);
    file.enter(0, Rec("NEW", 5));
  }
  // Held where its digits fit the field, not cut to another number.
  EXPECT_EQ(drive_.bytes("SCORE.KVT").substr(20, 20), "LOW       -999999999");
}

TEST_F(ScoreFileTest, WriteProtectedDiskKeepsTheFileAndTheTableInMemory) {
  drive_.put("SCORE.KVT", FileOf(10));
  ScoreFile file(dos_);
  faults_.failing_writes = 100;
  faults_.failing_write_bytes = 0;
  faults_.write_error = EROFS;
  file.enter(0, Rec("ME", 5000));
  EXPECT_TRUE(file.refused());
  file.reload();  // the records in memory stand
  EXPECT_EQ(file.records()[0], Rec("ME", 5000));
  EXPECT_EQ(file.records()[1], Rec("P1", 900));
  EXPECT_EQ(file.records()[9], Rec("P9", 100));
  file.close();
  EXPECT_EQ(drive_.bytes("SCORE.KVT"), FileOf(10));
}

TEST_F(ScoreFileTest, NewFileOnAFullDiskLeavesNothingBehindAndPlaysOnFromMemory) {
  faults_.space_left_bytes = 0;
  ScoreFile file(dos_);
  EXPECT_TRUE(file.refused());
  for (const std::string& record : file.records()) EXPECT_EQ(record, kBlank);
  file.enter(0, Rec("ME", 118));
  EXPECT_EQ(file.records()[0], Rec("ME", 118));
  file.close();
  EXPECT_FALSE(drive_.exists("SCORE.KVT"));
}

TEST_F(ScoreFileTest, AnEmptyFileOfTheUserOnAFullDiskStays) {
  drive_.put("SCORE.KVT", "");
  faults_.space_left_bytes = 0;
  ScoreFile file(dos_);
  EXPECT_TRUE(file.refused());
  file.close();
  EXPECT_TRUE(drive_.exists("SCORE.KVT"));
}

TEST_F(ScoreFileTest, ShortFileGrowsToTenRecordsWhenEntriesMoveDown) {
  drive_.put("SCORE.KVT", FileOf(3));
  {
    ScoreFile file(dos_);
    file.enter(0, Rec("ME", 2000));
    EXPECT_FALSE(file.refused());
  }
  EXPECT_EQ(drive_.bytes("SCORE.KVT"), Rec("ME", 2000) + FileOf(3) + Rec("", 0) + Rec("", 0) +
                                           Rec("", 0) + Rec("", 0) + Rec("", 0) + Rec("", 0));
}

TEST_F(ScoreFileTest, DriveThatCannotOpenTheFilePlaysOnFromMemory) {
  drive_.put("SCORE.KVT", FileOf(10));
  faults_.open_error = ENXIO;  // drive not ready
  ScoreFile file(dos_);
  EXPECT_TRUE(file.refused());
  for (const std::string& record : file.records()) EXPECT_EQ(record, kBlank);
  file.enter(0, Rec("ME", 118));
  file.reload();
  EXPECT_EQ(file.records()[0], Rec("ME", 118));
  file.close();
  faults_.open_error = 0;
  EXPECT_EQ(drive_.bytes("SCORE.KVT"), FileOf(10));
}

TEST_F(ScoreFileTest, FullDiskOnAShortFileWritesNothing) {
  // The shift must grow the file to ten records first; when that fails, no
  // record is overwritten.
  drive_.put("SCORE.KVT", FileOf(4));
  ScoreFile file(dos_);
  faults_.space_left_bytes = 0;
  file.enter(0, Rec("ME", 2000));
  EXPECT_TRUE(file.refused());
  file.close();
  EXPECT_EQ(drive_.bytes("SCORE.KVT"), FileOf(4));
}

// A full table and a new top entry, with the host failing at one call: the
// file ends as the old table or the new one, and the old one only with the
// refusal told ("Score Not Saved").
TEST(ScoreFileFaultTest, TheTableEndsOldOrNewAtEveryFault) {
  const std::string old_table = FileOf(10);
  const std::string new_table = Rec("ME", 5000) + FileOf(9);
  const int runs = RunAtEveryFault([&](FaultRun& run) {
    TestDrive drive;
    drive.put("SCORE.KVT", old_table);
    bool refused = false;
    {
      Dos dos(drive.root(), "C:\\", std::move(run.host));
      ScoreFile file(dos);
      file.enter(0, Rec("ME", 5000));
      refused = file.refused();
    }
    const std::string bytes = drive.bytes("SCORE.KVT");
    EXPECT_TRUE(bytes == new_table || (bytes == old_table && refused))
        << run.what << ": \"" << bytes << "\" refused " << refused;
    // Nothing is left beside it, unless the program was killed on the way.
    if (!run.gate->dead()) {
      EXPECT_EQ(drive.hostNames(), std::set<std::string>{"SCORE.KVT"}) << run.what;
    }
  });
  EXPECT_GT(runs, 20);
}

}  // namespace
}  // namespace zelvoria
