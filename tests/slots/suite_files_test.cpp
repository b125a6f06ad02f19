// The suite's pictures copied into a start-up folder that lacks them, and
// the high-score file on a drive that fails.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <set>

#include "platform/dos/dos.h"
#include "slots/high_score_file.h"
#include "slots/slot_pictures.h"
#include "slots/suite_pictures.h"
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

SuitePictureReader FromMap(std::map<std::string, std::string> files) {
  return [files = std::move(files)](std::string_view name) -> std::optional<std::vector<uint8_t>> {
    const auto at = files.find(std::string(name));
    if (at == files.end()) return std::nullopt;
    return std::vector<uint8_t>(at->second.begin(), at->second.end());
  };
}

class SuitePictures : public ::testing::Test {
 protected:
  SuitePictures()
      : dos_((drive_.folder("GAME"), drive_.root()), "C:\\GAME",
             std::make_unique<FaultyFileSystem>(faults_)) {}
  TestDrive drive_;
  HostFaults faults_;
  Dos dos_;
};

TEST_F(SuitePictures, MissingNamesAreCopiedAndTheUsersFilesWin) {
  const std::string mine(128, 'm');  // as long as a picture header
  drive_.put("GAME/bar.PCC", mine);
  drive_.folder("GAME/LEMON.PCC");  // a folder of that name is left alone
  const std::string_view names[] = {"plum.pcc", "Bar.pcc", "Lemon.pcc", "Coin.pcc"};
  const std::string plum(200, 'P');
  const auto result = ProvideSuitePictures(
      dos_, FromMap({{"plum.pcc", plum}, {"Bar.pcc", "BAR"}, {"Lemon.pcc", "LEMON"}}), names);
  using P = PictureProvision;
  EXPECT_EQ(result, (std::vector<P>{P::kCopied, P::kPresent, P::kPresent, P::kNoSource}));
  EXPECT_EQ(drive_.bytes("GAME/PLUM.PCC"), plum);
  EXPECT_EQ(drive_.bytes("GAME/bar.PCC"), mine);
  EXPECT_FALSE(drive_.exists("GAME/COIN.PCC"));
  EXPECT_FALSE(drive_.exists("PLUM.PCC"));  // only the start-up folder
  // A second start copies nothing.
  const auto again = ProvideSuitePictures(dos_, FromMap({{"plum.pcc", "NEW"}}), names);
  EXPECT_EQ(again[0], P::kPresent);
  EXPECT_EQ(drive_.bytes("GAME/PLUM.PCC"), plum);
}

TEST_F(SuitePictures, AFileTooShortToBeAPictureIsReplaced) {
  drive_.put("GAME/corrazo.kvt", "");
  drive_.put("GAME/COIN.PCC", std::string(127, 'c'));
  const std::string_view names[] = {"corrazo.kvt", "Coin.pcc"};
  const std::string picture(3000, 'p');
  const auto result =
      ProvideSuitePictures(dos_, FromMap({{"corrazo.kvt", picture}, {"Coin.pcc", picture}}), names);
  EXPECT_EQ(result, (std::vector<PictureProvision>(2, PictureProvision::kCopied)));
  EXPECT_EQ(drive_.bytes("GAME/CORRAZO.KVT"), picture);
  EXPECT_EQ(drive_.bytes("GAME/COIN.PCC"), picture);
  EXPECT_EQ(drive_.hostNames("GAME"), (std::set<std::string>{"CORRAZO.KVT", "COIN.PCC"}));
}

// The first start's copy with the host failing at one call: the picture's
// name holds the whole picture or nothing (never an empty or cut file), a
// copy that did not happen is told, and the next start copies it.
TEST(SuitePictureFaults, ThePictureIsWholeOrMissingAtEveryFault) {
  const std::string picture(3000, 'p');
  const std::string_view names[] = {"corrazo.kvt"};
  const int runs = RunAtEveryFault([&](FaultRun& run) {
    TestDrive drive;
    PictureProvision provided;
    {
      Dos dos(drive.root(), "C:\\", std::move(run.host));
      provided = ProvideSuitePictures(dos, FromMap({{"corrazo.kvt", picture}}), names)[0];
    }
    const bool whole = drive.exists("CORRAZO.KVT") && drive.bytes("CORRAZO.KVT") == picture;
    EXPECT_TRUE(whole || !drive.exists("CORRAZO.KVT")) << run.what;
    // Never called copied when it is not there whole (a drive failing at
    // the first look is left alone: the picture then fails to load, which
    // the game says).
    EXPECT_TRUE(whole || provided != PictureProvision::kCopied) << run.what;
    Dos again(drive.root(), "C:\\");
    ProvideSuitePictures(again, FromMap({{"corrazo.kvt", picture}}), names);
    EXPECT_EQ(drive.bytes("CORRAZO.KVT"), picture) << run.what;
    EXPECT_EQ(drive.hostNames().count("CORRAZO.$$$"), 0u) << run.what;
  });
  EXPECT_GT(runs, 20);
}

TEST_F(SuitePictures, NoReaderOrAnOversizedPictureCopiesNothing) {
  const std::string_view names[] = {"plum.pcc"};
  EXPECT_EQ(ProvideSuitePictures(dos_, SuitePictureReader{}, names)[0],
            PictureProvision::kNoSource);
  const std::string huge(kLargestSuitePicture + 1, 'x');
  EXPECT_EQ(ProvideSuitePictures(dos_, FromMap({{"plum.pcc", huge}}), names)[0],
            PictureProvision::kNoSource);
  EXPECT_FALSE(drive_.exists("GAME/PLUM.PCC"));
}

TEST_F(SuitePictures, ARefusedCopyLeavesNothingBehind) {
  const std::string_view names[] = {"corrazo.kvt"};
  faults_.space_left_bytes = 100;  // the copy breaks off on a full disk
  EXPECT_EQ(
      ProvideSuitePictures(dos_, FromMap({{"corrazo.kvt", std::string(5000, 'b')}}), names)[0],
      PictureProvision::kRefused);
  EXPECT_FALSE(drive_.exists("GAME/CORRAZO.KVT"));
  faults_.space_left_bytes = -1;
  faults_.open_for_writing_error = EROFS;  // a read-only drive
  EXPECT_EQ(ProvideSuitePictures(dos_, FromMap({{"corrazo.kvt", "b"}}), names)[0],
            PictureProvision::kRefused);
  EXPECT_FALSE(drive_.exists("GAME/CORRAZO.KVT"));
}

TEST_F(SuitePictures, AFailedHighScoreWriteKeepsTheOldRecord) {
  drive_.put("GAME/HISCORE.KVT", "30    ");
  HighScoreFile file(dos_);
  ASSERT_TRUE(file.open());
  faults_.failing_writes = 1;
  faults_.failing_write_bytes = 2;  // the write breaks off after two bytes
  EXPECT_FALSE(file.writeRecord(HighScoreRecord(9000)));
  file.close();
  EXPECT_EQ(drive_.bytes("GAME/HISCORE.KVT"), "30    ");
}

TEST_F(SuitePictures, AHighScoreFileThatCannotBeOpenedReadsAsBlank) {
  faults_.open_error = EIO;
  HighScoreFile file(dos_);
  EXPECT_FALSE(file.open());
  EXPECT_EQ(file.readRecord(), "      ");
  EXPECT_FALSE(file.writeRecord("12"));
  EXPECT_EQ(HighScoreValue(file.readRecord()), 0);
}

}  // namespace
}  // namespace zelvoria
