/*
 * Checks what a desktop start works out from its arguments, environment and folders: one
 * DesktopRun holding the options, the settings, the messages and a short notice. The fixture's
 * prepare() works on real folders on disk, so a second prepare() in the same test is a later start
 * that finds what the first one left. Two tests go on to save through settingsToKeep() and
 * saveSettings() and then look at the settings file again. The last tests need no folders and
 * check option parsing and the window title.
 */
#include "apps/desktop/desktop_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/desktop/port_options.h"
#include "tests/desktop/desktop_test_support.h"

namespace zelvoria {
namespace {

namespace fs = std::filesystem;

class DesktopRunTest : public ::testing::Test {
 protected:
  // scratchFolder() empties the test's folder first, so a drive made by an earlier run of the
  // suite cannot turn a first start into a later one.
  void SetUp() override {
    root_ = scratchFolder();
    home_ = root_ / "home";
    exe_ = root_ / "bin";
    cwd_ = root_ / "cwd";
    fs::create_directories(home_);
    fs::create_directories(exe_);
    fs::create_directories(cwd_);
  }
  // HOME is the one variable set, so drive and settings land in the default places below it,
  // whatever the real environment holds.
  DesktopRun prepare(const std::vector<std::string>& args) {
    return prepareDesktopRun(args, fakeEnvironment({{"HOME", home_.string()}}), exe_, {}, cwd_);
  }
  fs::path settingsFile() const { return home_ / ".config/zelvoria/zelvoria.ini"; }

  fs::path root_, home_, exe_, cwd_;
};

TEST_F(DesktopRunTest, TheFirstStartMakesDriveCAndSaysWhere) {
  const DesktopRun first = prepare({"stackrum"});
  const fs::path drive = home_ / ".local/share/zelvoria/C";
  EXPECT_EQ(first.options.machine.drive_c, drive);
  EXPECT_TRUE(fs::is_directory(drive));
  EXPECT_TRUE(first.first_start);
  ASSERT_EQ(first.messages.size(), 1u);
  EXPECT_EQ(first.messages[0],
            "drive C: is ~/.local/share/zelvoria/C (made now; --c DIR names another)");
  EXPECT_EQ(first.notice, "drive C: is ~/.local/share/zelvoria/C");
  EXPECT_TRUE(fs::is_empty(cwd_)) << "nothing lands in the current folder";

  const DesktopRun second = prepare({"stackrum"});
  EXPECT_FALSE(second.first_start);
  EXPECT_TRUE(second.messages.empty());
  EXPECT_EQ(second.notice, "");
}

TEST_F(DesktopRunTest, DashCChoosesAnotherDriveAndMakesNoHome) {
  fs::create_directories(root_ / "mine");
  const DesktopRun run = prepare({"stackrum", "--c", (root_ / "mine").string()});
  EXPECT_EQ(run.options.machine.drive_c, root_ / "mine");
  EXPECT_FALSE(run.first_start);
  EXPECT_FALSE(fs::exists(home_ / ".local/share/zelvoria"));
}

TEST_F(DesktopRunTest, WithoutAHomeOnlyDashCWorks) {
  const auto no_home = fakeEnvironment({});
  // With neither HOME nor --c there is no place for drive C, and the start fails instead of
  // falling back to the current folder.
  EXPECT_THROW(prepareDesktopRun({"stackrum"}, no_home, exe_, {}, cwd_), std::runtime_error);
  const DesktopRun run =
      prepareDesktopRun({"stackrum", "--c", cwd_.string()}, no_home, exe_, {}, cwd_);
  EXPECT_EQ(run.options.machine.drive_c, cwd_);
  EXPECT_FALSE(run.folders_known);
  EXPECT_FALSE(run.messages.empty());
}

TEST_F(DesktopRunTest, PortableModeKeepsEverythingBesideTheExecutable) {
  // A settings file beside the executable is what selects portable mode. The 20 MHz read back
  // shows that the settings come from it too, not only the drive's place.
  writeText(exe_ / "zelvoria.ini", "[machine]\nmhz = 20\n");
  const DesktopRun run = prepare({"stackrum"});
  EXPECT_EQ(run.options.machine.drive_c, exe_ / "C");
  EXPECT_TRUE(fs::is_directory(exe_ / "C"));
  EXPECT_EQ(run.options.machine.mhz, 20);
  EXPECT_FALSE(fs::exists(home_ / ".local"));
}

TEST_F(DesktopRunTest, TheCommandLineWinsOverTheFile) {
  writeText(settingsFile(), "[window]\nwidth = 800\nheight = 600\n[machine]\nmhz = 20\n");
  const DesktopRun from_file = prepare({"stackrum"});
  EXPECT_EQ(from_file.settings.width, 800);
  EXPECT_EQ(from_file.options.machine.mhz, 20);
  const DesktopRun given = prepare({"stackrum", "--size", "1024x768", "--mhz", "25", "--mute"});
  EXPECT_EQ(given.settings.width, 1024);
  EXPECT_EQ(given.settings.height, 768);
  EXPECT_TRUE(given.settings.mute);
  EXPECT_EQ(given.options.machine.mhz, 25);
  // What is kept afterwards is the file's, with only the window and sound as left.
  EXPECT_EQ(given.file_settings.width, 800);
  // The saved values start from file_settings, not from the merged settings: mhz stays 20 although
  // this run used 25, so an option given once does not become permanent. Position and size come
  // from the arguments.
  const PortSettings kept = settingsToKeep(given, 10, 20, 1024, 768, false, false);
  EXPECT_EQ(kept.mhz, 20);
  EXPECT_EQ(kept.width, 1024);
  EXPECT_EQ(kept.x, 10);
}

TEST_F(DesktopRunTest, ADamagedFileIsReportedUsedAsDefaultsAndNotOverwritten) {
  const std::string damaged = "[window]\nwidth = huge\n";
  writeText(settingsFile(), damaged);
  const DesktopRun run = prepare({"stackrum"});
  // One bad value discards the file's settings as a whole, and save_settings goes false so that
  // the user's text survives to be repaired.
  EXPECT_EQ(run.settings, PortSettings{});
  EXPECT_FALSE(run.save_settings);
  ASSERT_GE(run.messages.size(), 2u);
  EXPECT_NE(run.messages[0].find("line 2: width = huge"), std::string::npos) << run.messages[0];
  EXPECT_EQ(run.notice,
            "drive C: is ~/.local/share/zelvoria/C; default settings: "
            "~/.config/zelvoria/zelvoria.ini is damaged");
  // The drive exists by now, so only the damage is left to tell.
  EXPECT_EQ(prepare({"stackrum"}).notice,
            "default settings: ~/.config/zelvoria/zelvoria.ini is damaged");
  // An empty result means no error to report. Here nothing was written either, as the comparison
  // below shows.
  EXPECT_EQ(saveSettings(run, settingsToKeep(run, 5, 5, 640, 480, false, true)), "");
  std::ifstream in(settingsFile());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
}

TEST_F(DesktopRunTest, TheWindowIsRememberedForNextTime) {
  const DesktopRun first = prepare({"stackrum"});
  EXPECT_EQ(saveSettings(first, settingsToKeep(first, 30, 40, 1280, 960, false, true)), "");
  const DesktopRun second = prepare({"stackrum"});
  EXPECT_EQ(second.settings.x, 30);
  EXPECT_EQ(second.settings.y, 40);
  EXPECT_EQ(second.settings.width, 1280);
  EXPECT_TRUE(second.settings.mute);
}

TEST_F(DesktopRunTest, BadPortOptionsAreCommandLineErrors) {
  // Malformed values, a number out of range, an unknown word and an option whose value is absent
  // all end in the same exception type.
  const std::vector<std::vector<std::string>> bad = {
      {"--size", "800"},      {"--size", "100x100"}, {"--position", "a,b"},
      {"--scaling", "fuzzy"}, {"--volume", "-1"},    {"--volume"},
  };
  for (const auto& args : bad) {
    EXPECT_THROW(prepare(args), OptionError) << args[0];
  }
}

TEST(PortOptions, ValuesOfTheLaunchersOwnOptionsPassUntouched) {
  PortSettings settings;
  // "--mute" stands where the value of --c belongs, so it is passed on and does not mute.
  // "--position centred" is taken out of the list.
  const std::vector<std::string> rest =
      takePortOptions({"--c", "--mute", "--position", "centred", "corrazo"}, settings);
  EXPECT_EQ(rest, (std::vector<std::string>{"--c", "--mute", "corrazo"}));
  EXPECT_FALSE(settings.mute);
  EXPECT_TRUE(namesOption({"--mhz", "5"}, "--mhz"));
  EXPECT_FALSE(namesOption({"--c", "--mhz"}, "--mhz"));
}

TEST(WindowTitle, NamesTheProgram) {
  EXPECT_EQ(windowTitle("stackrum"), "Stackrum - Zelvoria");
  EXPECT_EQ(windowTitle("testcard"), "Testcard - Zelvoria");
  EXPECT_EQ(windowTitle("shell"), "Zelvoria");
}

}  // namespace
}  // namespace zelvoria
