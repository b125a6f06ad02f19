// The day features end to end through the headless runner: a reminder line
// with its icon, an alarm, a foot-note, the switch to quotes and a search,
// then quitting; the files left on the drive are checked byte for byte.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kRunner = fs::path(ZELVORIA_BINARY_DIR) / "apps" / "zelvoria-run";

std::string Record(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

class DayFeaturesWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zelvoria-day-walk-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "c" / "CALENDAR");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The runner's exit status: 0 when the calendar ended itself.
  int Run(const std::string& script) {
    std::ofstream(dir_ / "walk.txt") << script;
    const std::string command = "cd '" + dir_.string() + "' && '" + kRunner.string() +
                                "' dorvane --c c --date 02-14-1994 --time 09:00:00"
                                " --script walk.txt >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Bytes(const std::string& name) const {
    std::ifstream in(dir_ / "c" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir_;
};

TEST_F(DayFeaturesWalk, ReminderIconAlarmNoteQuotesSearchAndQuit) {
  const std::string script =
      // The 14th: a line, Remind, then an alarm at 9:45 with a message.
      "wait 1\nkey enter\nwait 0.5\ntype lunch with Ann\nwait 0.2\nclick 180 16\nwait 1.5\n"
      "key alt+a\nwait 0.3\ntype 9\nkey enter\ntype 45\nkey enter\nwait 0.3\n"
      "type table booked\nkey enter\nwait 0.3\nkey esc\nwait 0.5\n"
      // February's foot-note, then quotes instead of notes.
      "key n\nwait 0.3\ntype pay the rent\nkey enter\nwait 0.5\nkey f1\nwait 0.5\n"
      // A search that finds the line; Esc stops it; Esc quits.
      "key s\nwait 0.3\ntype ANN\nkey enter\nwait 0.5\nkey esc\nwait 0.5\nkey esc\nwait 1\n";
  ASSERT_EQ(Run(script), 0);
  EXPECT_EQ(Bytes("CALENDAR/RMR02141.994"),
            Record("lunch with Ann", 67) + std::string(15 * 67, ' '));
  EXPECT_EQ(Bytes("CALENDAR/REMRICON.KVT"), "        3 0" + Record("2141994", 11));
  EXPECT_EQ(Bytes("ALRMREMD.KVT"), "09:4502-14-1994" + Record("table booked", 50));
  EXPECT_EQ(Bytes("CALENDAR/FNOTES.KVT"),
            Record("", 38) + " 1" + Record("pay the rent", 40) + std::string(10 * 40, ' '));
  EXPECT_EQ(Bytes("CALENDAR/QUOTES.KVT"), "");
}

}  // namespace
