// Score.Kvt on a drive that works, and on one that refuses writes.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <set>
#include <string>

#include "blocks/score_file.h"
#include "tests/platform/dos_faulty_host.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria {
namespace {

using testing::FaultyFileSystem;
using testing::HostFaults;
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
    file.shiftDownFrom(1);
    file.write(2, Rec("NEW", 850));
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
    file.shiftDownFrom(0);
    file.write(1, Rec("NEW", 5));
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
  file.shiftDownFrom(0);
  file.write(1, Rec("ME", 5000));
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
  file.write(1, Rec("ME", 118));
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
    file.shiftDownFrom(0);
    file.write(1, Rec("ME", 2000));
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
  file.write(1, Rec("ME", 118));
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
  file.shiftDownFrom(0);
  file.write(1, Rec("ME", 2000));
  EXPECT_TRUE(file.refused());
  file.close();
  EXPECT_EQ(drive_.bytes("SCORE.KVT"), FileOf(4));
}

// Fails every write after the first `good_writes`. With `half_way` the
// first failing write gets half of its bytes onto the disk before it fails.
class FailingAfter final : public HostFileSystem {
 public:
  explicit FailingAfter(int& good_writes, bool half_way = false)
      : inner_(makePosixFileSystem()), good_(good_writes), half_way_(half_way) {}
  int list(const std::filesystem::path& f, std::vector<HostEntry>& e) override {
    return inner_->list(f, e);
  }
  int status(const std::filesystem::path& p, bool follow, HostEntry& e) override {
    return inner_->status(p, follow, e);
  }
  int canonical(const std::filesystem::path& p, std::filesystem::path& out) override {
    return inner_->canonical(p, out);
  }
  int open(const std::filesystem::path& p, HostOpenMode mode,
           std::unique_ptr<HostFile>& file) override {
    std::unique_ptr<HostFile> inner;
    if (int error = inner_->open(p, mode, inner); error != 0) return error;
    file = std::make_unique<File>(std::move(inner), good_, half_way_);
    return 0;
  }
  int removeFile(const std::filesystem::path& p) override { return inner_->removeFile(p); }
  int makeFolder(const std::filesystem::path& p) override { return inner_->makeFolder(p); }
  int removeFolder(const std::filesystem::path& p) override { return inner_->removeFolder(p); }
  int rename(const std::filesystem::path& a, const std::filesystem::path& b) override {
    return inner_->rename(a, b);
  }
  int replaceFile(const std::filesystem::path& a, const std::filesystem::path& b) override {
    return inner_->replaceFile(a, b);
  }

 private:
  class File final : public HostFile {
   public:
    File(std::unique_ptr<HostFile> inner, int& good, bool& half_way)
        : inner_(std::move(inner)), good_(good), half_way_(half_way) {}
    int read(uint64_t o, std::span<uint8_t> out, std::size_t& done) override {
      return inner_->read(o, out, done);
    }
    int write(uint64_t o, std::span<const uint8_t> bytes, std::size_t& done) override {
      done = 0;
      if (good_ <= 0 && half_way_) {
        half_way_ = false;
        inner_->write(o, bytes.first(bytes.size() / 2), done);
      }
      if (good_ <= 0) return EIO;
      --good_;
      return inner_->write(o, bytes, done);
    }
    int size(uint64_t& s) override { return inner_->size(s); }
    int truncate(uint64_t s) override { return inner_->truncate(s); }

   private:
    std::unique_ptr<HostFile> inner_;
    int& good_;
    bool& half_way_;
  };
  std::unique_ptr<HostFileSystem> inner_;
  int& good_;
  bool half_way_;
};

// A full table, then a new top entry for which every write after the first
// `good_writes` fails; gives the file's bytes afterwards.
std::string TableAfterFailingWrites(int good_writes, bool half_way) {
  TestDrive drive;
  drive.put("SCORE.KVT", FileOf(10));
  int good = 1000;
  Dos dos(drive.root(), "C:\\", std::make_unique<FailingAfter>(good, half_way));
  {
    ScoreFile file(dos);
    good = good_writes;
    file.shiftDownFrom(0);
    file.write(1, Rec("ME", 5000));
  }
  return drive.bytes("SCORE.KVT");
}

TEST(ScoreFileFailureTest, AWriteFailingPartWayLosesNoEntry) {
  for (int good_writes = 0; good_writes <= 10; ++good_writes) {
    // Every entry of places 1-9 is still somewhere in the file.
    const std::string bytes = TableAfterFailingWrites(good_writes, false);
    ASSERT_EQ(bytes.size(), 200u);
    for (int i = 1; i <= 9; ++i) {
      EXPECT_NE(bytes.find(Rec("P" + std::to_string(i), 1000 - 100 * i)), std::string::npos)
          << "entry " << i << " lost after " << good_writes << " good writes";
    }
  }
}

TEST(ScoreFileFailureTest, AWriteBrokenOffWithNoWayBackMakesNoRecordOfTwo) {
  // Each record of the file afterwards is one of the table's or the new one.
  std::set<std::string> whole_records = {Rec("ME", 5000)};
  for (int i = 1; i <= 10; ++i) whole_records.insert(Rec("P" + std::to_string(i), 1000 - 100 * i));
  for (int good_writes = 0; good_writes <= 10; ++good_writes) {
    const std::string bytes = TableAfterFailingWrites(good_writes, true);
    ASSERT_EQ(bytes.size(), 200u);
    for (std::size_t at = 0; at < bytes.size(); at += 20) {
      EXPECT_TRUE(whole_records.contains(bytes.substr(at, 20)))
          << "record " << at / 20 + 1 << " is \"" << bytes.substr(at, 20) << "\" after "
          << good_writes << " good writes";
    }
  }
}

}  // namespace
}  // namespace zelvoria
