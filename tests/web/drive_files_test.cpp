#include "platform/web/drive_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zelvoria {
namespace {

namespace fs = std::filesystem;

class DriveFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("zelvoria-drive-files-" +
             std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "suite");
    fs::create_directories(root_ / "c");
  }
  void TearDown() override { fs::remove_all(root_); }

  static void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path root_;
};

TEST_F(DriveFilesTest, CopiesOnlyWhatTheDriveLacksWithoutRegardToCase) {
  write(root_ / "suite" / "cherry.pcc", "suite cherry");
  write(root_ / "suite" / "Bar.pcc", "suite bar");
  write(root_ / "c" / "CHERRY.PCC", "the user's cherry");
  fs::create_directories(root_ / "suite" / "folder");  // not a file: left alone

  const auto copied = provideMissingFiles(root_ / "suite", root_ / "c");

  ASSERT_EQ(copied, std::vector<fs::path>{"Bar.pcc"});
  EXPECT_EQ(read(root_ / "c" / "Bar.pcc"), "suite bar");
  EXPECT_EQ(read(root_ / "c" / "CHERRY.PCC"), "the user's cherry");
  // No second cherry beside the user's, no folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "c"), fs::directory_iterator()), 2);
  // A second start copies nothing more.
  EXPECT_TRUE(provideMissingFiles(root_ / "suite", root_ / "c").empty());
}

TEST_F(DriveFilesTest, MissingFoldersCopyNothing) {
  write(root_ / "suite" / "plum.pcc", "plum");
  EXPECT_TRUE(provideMissingFiles(root_ / "suite", root_ / "nowhere").empty());
  EXPECT_TRUE(provideMissingFiles(root_ / "none", root_ / "c").empty());
  EXPECT_TRUE(fs::is_empty(root_ / "c"));
}

}  // namespace
}  // namespace zelvoria
