// The switcher end to end through the headless runner: one script per
// action, the exit status, and drive C: afterwards.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// Starts the built runner as a separate process on a folder that stands for drive C:, and judges
// it from outside by its exit status and the files it leaves. A test takes a copy of the drive's
// contents, runs one script, edits the copy into what should be there and compares the two as a
// whole, so an unexpected extra, missing or changed file fails it as well. Status 4 stands for a
// restart and 0 for a normal end.
const fs::path kRunner = fs::path(ZELVORIA_BINARY_DIR) / "apps" / "zelvoria-run";

class KivetraRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep tests that run side by side out of each other's
    // folders.
    dir_ = fs::temp_directory_path() /
           ("zelvoria-kivetra-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was broken off may have left a folder of the same name, and its files would show
    // up in the comparisons.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "c");
    // The active file and its alternative differ in content, so a swap can be told from no change.
    // P3.BAT is there because a successful switch has to remove it.
    put("AUTOEXEC.BAT", "@ECHO OFF\r\nPATH C:\\DOS\r\n");
    put("AUTOEXEC.BA1", "@ECHO OFF\r\nPATH C:\\GAMES\r\n");
    put("CONFIG.SYS", "FILES=20\r\n");
    put("CONFIG.SY1", "FILES=40\r\n");
    put("P3.BAT", "@ECHO OFF\r\n");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Binary mode keeps the bytes, CR LF included, exactly as given.
  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / "c" / name, std::ios::binary) << bytes;
  }
  // The files of drive C: without the settings files the start-up creates.
  std::map<std::string, std::string> drive() const {
    // The map sorts by name, so comparing two drives does not depend on the order in which the
    // host lists a folder.
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::directory_iterator(dir_ / "c")) {
      const std::string name = entry.path().filename().string();
      if (name == "SOUNDNF.KVT" || name == "VIEWEDIT.KVT") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      out[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
  }
  int run(const std::string& script, const std::string& options = "") {
    std::ofstream(dir_ / "script.txt") << script;
    // The shell changes into the test's folder first, because c and script.txt are relative names.
    // The options stay outside the quotes, so several can be passed in one string.
    const std::string command = "cd '" + dir_.string() + "' && '" + kRunner.string() +
                                "' kivetra --c c --script script.txt " + options +
                                " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // A runner ended by a signal has no exit status. It gives -1, which matches neither 0 nor 4.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
};

TEST_F(KivetraRunnerTest, AcceptSwapsTheFilesRemovesP3AndRestarts) {
  const auto before = drive();
  EXPECT_EQ(run("wait 0.5\ntype a\nwait 0.3\nclick 290 250\nwait 2\n"), 4);
  auto expected = before;
  expected["AUTOEXEC.BAT"] = before.at("AUTOEXEC.BA1");
  expected["AUTOEXEC.BA1"] = before.at("AUTOEXEC.BAT");
  expected.erase("P3.BAT");
  EXPECT_EQ(drive(), expected);
}

TEST_F(KivetraRunnerTest, AcceptWithKeysAndNoMouseSwitchesConfig) {
  const auto before = drive();
  // The same switch for the other file pair, with Enter in place of the click, since there is no
  // mouse to press the button.
  EXPECT_EQ(run("wait 0.5\ntype c\nwait 0.3\nkey enter\nwait 2\n", "--no-mouse"), 4);
  auto expected = before;
  expected["CONFIG.SYS"] = before.at("CONFIG.SY1");
  expected["CONFIG.SY1"] = before.at("CONFIG.SYS");
  expected.erase("P3.BAT");
  EXPECT_EQ(drive(), expected);
}

TEST_F(KivetraRunnerTest, EditLeavesP6AndEnds) {
  const auto before = drive();
  EXPECT_EQ(run("wait 0.5\ntype a\nwait 0.3\nclick 300 115\nwait 1\n"), 0);
  auto expected = before;
  expected["P6.BAT"] = "@ECHO OFF\r\nEDIT c:\\AUTOEXEC.BA1\r\nC:\r\nCD\\\r\n";
  EXPECT_EQ(drive(), expected);
}

TEST_F(KivetraRunnerTest, DeleteRemovesTheAlternativeOnly) {
  const auto before = drive();
  // The two C keys mean different things: the first picks the CONFIG list, the second answers
  // Continue in the delete box. Esc then ends the program with status 0.
  EXPECT_EQ(run("wait 0.5\ntype c\nwait 0.3\nclick 300 85\nwait 0.5\ntype c\nwait 0.5\n"
                "key esc\nwait 1\n"),
            0);
  auto expected = before;
  expected.erase("CONFIG.SY1");
  EXPECT_EQ(drive(), expected);
}

TEST_F(KivetraRunnerTest, ViewAndEscChangeNothing) {
  const auto before = drive();
  // The first Esc closes the viewer, the second ends the program.
  EXPECT_EQ(run("wait 0.5\ntype a\nwait 0.3\ntype v\nwait 0.5\nkey esc\nwait 0.3\nkey esc\n"
                "wait 1\n"),
            0);
  EXPECT_EQ(drive(), before);
}

}  // namespace
