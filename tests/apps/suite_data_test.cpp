// Where the suite's own data is found, and reading one of its files.
#include "apps/suite_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>

#include "tests/platform/dos_test_drive.h"

namespace zelvoria {
namespace {

using testing::TestDrive;

TEST(SuiteData, InstalledTreeWinsOverABuildTree) {
  TestDrive tree;
  const std::filesystem::path root = tree.root();
  std::filesystem::create_directories(root / "bin");
  EXPECT_EQ(SuiteDataFolderFor(root / "bin" / "corrazo"), std::filesystem::path());
  std::filesystem::create_directories(root / "assets");
  EXPECT_EQ(SuiteDataFolderFor(root / "apps" / "corrazo"), root / "assets");
  std::filesystem::create_directories(root / "share" / "zelvoria");
  EXPECT_EQ(SuiteDataFolderFor(root / "bin" / "corrazo"), root / "share" / "zelvoria");
}

TEST(SuiteData, TheRunningProgramFindsTheBuildsAssets) {
  // The test program sits in <build>/tests, beside <build>/assets.
  EXPECT_EQ(SuiteDataFolder(), std::filesystem::path(ZELVORIA_BINARY_DIR) / "assets");
}

TEST(SuiteData, ReadsOnlyPlainFileNamesOfBoundedSize) {
  TestDrive tree;
  const std::filesystem::path folder = tree.folder("share/zelvoria/slots");
  tree.put("share/zelvoria/slots/plum.pcc", "PLUM");
  tree.put("share/zelvoria/secret", "no");
  tree.folder("share/zelvoria/slots/dir.pcc");
  const auto plum = ReadSuiteFile(folder, "plum.pcc", 100);
  ASSERT_TRUE(plum.has_value());
  EXPECT_EQ(std::string(plum->begin(), plum->end()), "PLUM");
  for (const char* name :
       {"", ".", "..", "../secret", "..\\secret", "/etc/passwd", "missing.pcc", "dir.pcc"}) {
    EXPECT_FALSE(ReadSuiteFile(folder, name, 100).has_value()) << name;
  }
  EXPECT_FALSE(ReadSuiteFile(folder, "plum.pcc", 3).has_value());
  EXPECT_FALSE(ReadSuiteFile({}, "plum.pcc", 100).has_value());
}

}  // namespace
}  // namespace zelvoria
