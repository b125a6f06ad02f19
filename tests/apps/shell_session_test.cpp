// The suite as one machine, end to end through the runner: boot, the menu,
// the switcher's switch and restart, its edit hand-off into the editor, and
// back to the menu. The same run started at the switcher itself ends with
// the restart status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRunner = fs::path(ZELVORIA_BINARY_DIR) / "apps" / "zelvoria-run";
// Pictures of the session, kept in the build for a look.
const fs::path kShots = fs::path(ZELVORIA_BINARY_DIR) / "shots";

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ShellSession : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zelvoria-shell-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "drive");
    write("drive/AUTOEXEC.BAT", "@ECHO OFF\r\nECHO Old start-up file\r\n");
    write("drive/AUTOEXEC.BA1", "@ECHO OFF\r\nECHO New start-up file\r\n");
  }
  void TearDown() override { fs::remove_all(dir_); }

  int run(const std::string& args) {
    const std::string command = "cd '" + dir_.string() + "' && '" + kRunner.string() + "' " + args +
                                " --c drive >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string drive(const std::string& name) { return slurp(dir_ / "drive" / name); }

  fs::path dir_;
};

TEST_F(ShellSession, BootSwitchRestartEditAndBackToTheMenu) {
  write("session.txt",
        // The old AUTOEXEC.BAT echoes; a key gives the menu.
        "wait 0.5\nkey Space\nwait 0.5\nshot menu.png\n"
        // The switcher: AUTOEXEC files, accept the first (AUTOEXEC.BA1): restart.
        "key 4\nwait 2\nkey A\nwait 2\nkey Enter\nwait 1\nshot restart.png\nwait 3\n"
        // The new AUTOEXEC.BAT echoes; the switcher again, Edit on the first.
        "key Space\nwait 0.5\nkey 4\nwait 2\nkey A\nwait 2\nclick 310 115\nwait 1\n"
        "key End\ntype  REM edited\nkey F2\nwait 0.2\nshot editor.png\nkey Esc\nwait 2\n"
        // Back in the switcher after the editor; Esc twice to the menu and out.
        "key A\nwait 2\nkey Esc\nwait 2\ndump menu-again.dump\nkey Esc\nwait 1\n");
  ASSERT_EQ(run("shell --script session.txt"), 0);
  EXPECT_EQ(drive("AUTOEXEC.BAT"), "@ECHO OFF\r\nECHO New start-up file\r\n");
  EXPECT_EQ(drive("AUTOEXEC.BA1"), "@ECHO OFF REM edited\r\nECHO Old start-up file\r\n");
  EXPECT_FALSE(fs::exists(dir_ / "drive" / "P6.BAT"));
  // Back at the menu, the switcher's panel (the fourth) still chosen.
  const std::string menu = slurp(dir_ / "menu-again.dump");
  ASSERT_EQ(menu.size(), 640u * 350u);
  EXPECT_EQ(menu[216 * 640 + 560], 3);  // cyan face of the chosen panel
  EXPECT_EQ(menu[90 * 640 + 560], 7);   // light grey face of the first
  EXPECT_EQ(menu[5 * 640 + 5], 1);      // the blue background

  fs::create_directories(kShots);
  for (const char* shot : {"menu.png", "restart.png", "editor.png"}) {
    ASSERT_TRUE(fs::exists(dir_ / shot)) << shot;
    fs::copy_file(dir_ / shot, kShots / (std::string("shell-") + shot),
                  fs::copy_options::overwrite_existing);
  }
}

struct HandOffCase {
  const char* folder;  // the start-up folder on drive C:, "" for the root
  const char* editor;  // record 1 of Viewedit.kvt names it in bytes 9-16
  const char* in_editor;
  const char* ba1_after;
};

TEST_F(ShellSession, TheEditHandOffFromTheRootAndFromAFolder) {
  const std::string ba1 = "@ECHO OFF\r\nECHO New start-up file\r\n";
  const std::vector<HandOffCase> cases = {
      {"", "EDIT", "type REM \nkey Ctrl+S\nkey Esc\n",
       "REM @ECHO OFF\r\nECHO New start-up file\r\n"},
      {"KIVETRA", "EDIT", "type REM \nkey Ctrl+S\nkey Esc\n",
       "REM @ECHO OFF\r\nECHO New start-up file\r\n"},
      // Not a program of the machine: "Bad command or file name", a key.
      {"KIVETRA", "NOTEPAD", "key Space\n", ba1.c_str()},
  };
  for (const HandOffCase& c : cases) {
    const std::string folder = c.folder;
    const std::string home = folder.empty() ? "drive/" : "drive/" + folder + "/";
    fs::create_directories(dir_ / home);
    write("drive/AUTOEXEC.BA1", ba1);
    write(home + "VIEWEDIT.KVT",
          std::string(8, ' ') + c.editor + std::string(17 - std::string(c.editor).size(), ' '));
    write("edit.txt", std::string("wait 0.5\nkey Space\nwait 0.5\nkey 4\nwait 2\nkey A\nwait 2\n") +
                          "click 310 115\nwait 1\n" + c.in_editor +
                          "wait 2\nkey A\nwait 2\nkey Esc\nwait 2\nkey Esc\nwait 1\n");
    EXPECT_EQ(run("shell --cwd C:\\\\" + folder + " --script edit.txt"), 0) << c.folder << c.editor;
    EXPECT_EQ(drive("AUTOEXEC.BA1"), c.ba1_after) << c.folder << c.editor;
    EXPECT_FALSE(fs::exists(dir_ / home / "P6.BAT")) << c.folder << c.editor;
  }
}

TEST_F(ShellSession, ProgramsOfTheSuiteEndBackInTheMenu) {
  struct Case {
    int row;           // 0-3, the program's panel and its digit - 1
    const char* quit;  // the program's own way to end
  };
  const Case cases[] = {
      {0, "key Esc\nwait 2\n"}, {2, "key Esc\nwait 3\n"}, {3, "key A\nwait 2\nkey Esc\nwait 2\n"}};
  for (const Case& c : cases) {
    write("quit.txt", "wait 0.5\nkey Space\nwait 0.5\nkey " + std::to_string(c.row + 1) +
                          "\nwait 3\n" + c.quit + "dump menu.dump\nkey Esc\nwait 1\n");
    EXPECT_EQ(run("shell --script quit.txt"), 0) << c.row;
    const std::string menu = slurp(dir_ / "menu.dump");
    ASSERT_EQ(menu.size(), 640u * 350u);
    EXPECT_EQ(menu[(90 + 42 * c.row) * 640 + 560], 3) << c.row;  // its panel, chosen
    EXPECT_EQ(menu[5 * 640 + 5], 1) << c.row;
  }
}

TEST_F(ShellSession, TheSwitcherOnItsOwnEndsWithTheRestartStatus) {
  write("switch.txt", "wait 0.5\nkey A\nwait 2\nkey Enter\nwait 3\n");
  EXPECT_EQ(run("kivetra --script switch.txt"), 4);
  EXPECT_EQ(drive("AUTOEXEC.BAT"), "@ECHO OFF\r\nECHO New start-up file\r\n");
}

}  // namespace
