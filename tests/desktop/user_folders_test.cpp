/*
 * Checks where the suite puts its drive, settings and screenshots, given a set of environment
 * variables and the folder of the executable. The variables are passed in through
 * fakeEnvironment(), while the files that steer the choice are really written to scratch folders.
 * A settings file beside the executable wins over the variables; otherwise the XDG variables come
 * first and HOME fills the gaps. The last two tests cover making a folder and shortening a path
 * for display.
 */
#include "apps/desktop/user_folders.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/desktop/desktop_test_support.h"

namespace zelvoria {
namespace {

namespace fs = std::filesystem;

// One row of the table: the variables given and the two paths expected from them. The text in what
// is printed on failure to tell which row it was.
struct HomeCase {
  const char* what;
  std::map<std::string, std::string> env;
  const char* drive_c;
  const char* settings;
};

TEST(SuiteFolders, FollowTheXdgVariables) {
  const HomeCase cases[] = {
      {"both unset",
       {{"HOME", "/home/ann"}},
       "/home/ann/.local/share/zelvoria/C",
       "/home/ann/.config/zelvoria/zelvoria.ini"},
      {"both set",
       {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}, {"XDG_CONFIG_HOME", "/conf"}},
       "/data/zelvoria/C",
       "/conf/zelvoria/zelvoria.ini"},
      {"relative values are ignored",
       {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "./conf"}},
       "/home/ann/.local/share/zelvoria/C",
       "/home/ann/.config/zelvoria/zelvoria.ini"},
      {"empty values are ignored",
       {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", ""}},
       "/home/ann/.local/share/zelvoria/C",
       "/home/ann/.config/zelvoria/zelvoria.ini"},
      {"no HOME but both set",
       {{"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}},
       "/d/zelvoria/C",
       "/c/zelvoria/zelvoria.ini"},
  };
  // No zelvoria.ini is put in this folder, so the variables alone decide in each row.
  const fs::path no_portable_file = scratchFolder();
  for (const HomeCase& c : cases) {
    const SuiteFolders folders = chooseSuiteFolders(fakeEnvironment(c.env), no_portable_file);
    EXPECT_FALSE(folders.portable) << c.what;
    EXPECT_EQ(folders.drive_c, fs::path(c.drive_c)) << c.what;
    EXPECT_EQ(folders.settings_file, fs::path(c.settings)) << c.what;
  }
}

TEST(SuiteFolders, WithoutAnyHomeThereIsNone) {
  EXPECT_THROW(chooseSuiteFolders(fakeEnvironment({}), scratchFolder()), std::runtime_error);
  // A relative HOME counts as no home.
  EXPECT_THROW(chooseSuiteFolders(fakeEnvironment({{"HOME", "relative"}}), scratchFolder()),
               std::runtime_error);
  // XDG_DATA_HOME settles the drive, but the settings file still needs XDG_CONFIG_HOME or HOME.
  EXPECT_THROW(chooseSuiteFolders(fakeEnvironment({{"XDG_DATA_HOME", "/d"}}), scratchFolder()),
               std::runtime_error);
}

TEST(SuiteFolders, ASettingsFileBesideTheExecutableIsPortableMode) {
  const fs::path dir = scratchFolder();
  // An empty file is enough: its presence switches the mode, not its contents.
  writeText(dir / "zelvoria.ini", "");
  // Both variables are valid here, so the results below show that the portable folder takes
  // precedence over them.
  const auto env = fakeEnvironment({{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}});
  const SuiteFolders folders = chooseSuiteFolders(env, dir);
  EXPECT_TRUE(folders.portable);
  EXPECT_EQ(folders.drive_c, dir / "C");
  EXPECT_EQ(folders.settings_file, dir / "zelvoria.ini");
  EXPECT_EQ(folders.screenshots, dir / "screenshots");
  // Portable mode needs no home at all.
  EXPECT_TRUE(chooseSuiteFolders(fakeEnvironment({}), dir).portable);
}

TEST(SuiteFolders, AFolderOfThatNameIsNotPortableMode) {
  const fs::path dir = scratchFolder();
  fs::create_directories(dir / "zelvoria.ini");
  EXPECT_FALSE(chooseSuiteFolders(fakeEnvironment({{"HOME", "/home/ann"}}), dir).portable);
}

TEST(SuiteFolders, ScreenshotsGoToThePicturesFolderWhenThereIsOne) {
  const fs::path home = scratchFolder();
  const auto env = fakeEnvironment({{"HOME", home.string()}});
  // This stands for the executable's folder and is never created, so a missing folder must simply
  // mean that portable mode is off.
  const fs::path elsewhere = home / "elsewhere";
  // No user-dirs.dirs: the data folder.
  EXPECT_EQ(chooseSuiteFolders(env, elsewhere).screenshots,
            home / ".local/share/zelvoria/screenshots");
  writeText(home / ".config/user-dirs.dirs",
            "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  // Named but missing: still the data folder.
  EXPECT_EQ(chooseSuiteFolders(env, elsewhere).screenshots,
            home / ".local/share/zelvoria/screenshots");
  // The environment is unchanged; only the folder's existence turns the answer from the data
  // folder to Bilder.
  fs::create_directories(home / "Bilder");
  EXPECT_EQ(chooseSuiteFolders(env, elsewhere).screenshots, home / "Bilder");
  // The entry may also be a full path without $HOME in front.
  writeText(home / ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"" + home.string() + "/abs\"\n");
  fs::create_directories(home / "abs");
  EXPECT_EQ(chooseSuiteFolders(env, elsewhere).screenshots, home / "abs");
}

TEST(MakeFolder, SaysWhetherItMadeTheFolder) {
  const fs::path dir = scratchFolder();
  // Missing parents are made along the way.
  EXPECT_TRUE(makeFolder(dir / "a/b/C"));
  EXPECT_TRUE(fs::is_directory(dir / "a/b/C"));
  EXPECT_FALSE(makeFolder(dir / "a/b/C"));
  // A file in the way throws, whether it is the folder itself or one of its parents, so false is
  // kept for a folder that was already there.
  writeText(dir / "file", "x");
  EXPECT_THROW(makeFolder(dir / "file"), std::runtime_error);
  EXPECT_THROW(makeFolder(dir / "file/C"), std::runtime_error);
}

TEST(TildePath, ShortensOnlyTheHomeFolder) {
  // The trailing slash in HOME must not keep /home/ann itself from matching.
  const auto env = fakeEnvironment({{"HOME", "/home/ann/"}});
  EXPECT_EQ(tildePath("/home/ann/.local/share/zelvoria/C", env), "~/.local/share/zelvoria/C");
  EXPECT_EQ(tildePath("/home/ann", env), "~");
  // The match has to end at a whole folder name; comparing plain text would turn this into ~e/x.
  EXPECT_EQ(tildePath("/home/anne/x", env), "/home/anne/x");
  EXPECT_EQ(tildePath("/home/ann/x", fakeEnvironment({})), "/home/ann/x");
}

}  // namespace
}  // namespace zelvoria
