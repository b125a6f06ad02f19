// The runner at the edges of what the host and the user give it: limits of
// the host, numbers out of range, unreadable and unwritable files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/apps/runner_test_support.h"

namespace {

namespace fs = std::filesystem;
using zelvoria::testing::RunnerTest;
using zelvoria::testing::slurp;

// A short game of Stackrum (0 points) that enters an empty name, leaves the
// score table and answers N to another game.
std::string shortGame() {
  std::string script = "wait 2\nkey 0\n";
  for (int i = 0; i < 9; ++i) script += "key Space\nwait 0.3\n";
  return script + "wait 3\nkey Enter\nwait 1\nkey N\nwait 2\nkey N\nwait 2\n";
}

TEST_F(RunnerTest, FileSizeLimitLeavesTheScoreTableAsItWas) {
  write("game.txt", shortGame());
  fs::create_directories(dir_ / "c");
  // Ten entries below 0 points: the game's score (0) goes in at the top.
  std::string table;
  for (int i = 0; i < 10; ++i) table += "OLD       -1        ";
  write("c/SCORE.KVT", table);
  ASSERT_EQ(run("stackrum --c c --date 01-02-1995 --time 12:00:00 --script game.txt"), 0)
      << errors_;
  ASSERT_NE(slurp(dir_ / "c" / "SCORE.KVT"), table) << "the game saved no score";
  write("c/SCORE.KVT", table);
  // The same game under "ulimit -f 0" cannot save: it carries on and ends.
  EXPECT_EQ(
      run("stackrum --c c --date 01-02-1995 --time 12:00:00 --script game.txt", "ulimit -f 0;"), 0)
      << errors_;
  EXPECT_EQ(slurp(dir_ / "c" / "SCORE.KVT"), table);
  // A new drive: the table file that could not get its records is not left behind.
  fs::create_directories(dir_ / "new");
  EXPECT_EQ(
      run("stackrum --c new --date 01-02-1995 --time 12:00:00 --script game.txt", "ulimit -f 0;"),
      0)
      << errors_;
  EXPECT_FALSE(fs::exists(dir_ / "new" / "SCORE.KVT"));
}

TEST_F(RunnerTest, NumbersOutOfRangeAreRefusedOrRunIntoTheLimit) {
  write("huge.txt", "wait 1e300\nkey Esc\n");
  EXPECT_EQ(run("testcard --script huge.txt --limit 2"), 124) << errors_;
  write("overflow.txt", "wait 0.5\nwait 9223372036.5\nkey Esc\n");
  EXPECT_EQ(run("testcard --script overflow.txt --limit 2"), 124) << errors_;
  EXPECT_EQ(run("testcard --limit 1e19"), 2);
  EXPECT_NE(errors_.find("--limit 1e19"), std::string::npos) << errors_;
  write("far.txt", "key A\nmove 99999999999 5\n");
  EXPECT_EQ(run("testcard --script far.txt"), 2);
  EXPECT_NE(errors_.find("line 2"), std::string::npos) << errors_;
}

// A limit on memory far below what reading an endless file whole would take
// (none under AddressSanitizer, which reserves a vast address space).
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kMemoryLimit = "";
#else
constexpr const char* kMemoryLimit = "ulimit -v 1000000;";
#endif

TEST_F(RunnerTest, EndlessOrHugeScriptIsRefusedWithAShortMessage) {
  EXPECT_EQ(run("testcard --script /dev/zero", kMemoryLimit), 2);
  EXPECT_NE(errors_.find("larger than"), std::string::npos) << errors_;
  write("long.txt", "key " + std::string(100000, 'x') + "\n");
  EXPECT_EQ(run("testcard --script long.txt"), 2);
  EXPECT_NE(errors_.find("line 1"), std::string::npos) << errors_;
  EXPECT_LT(errors_.size(), 200u) << errors_;
}

TEST_F(RunnerTest, FileThatCannotBeReadOrWrittenIsExit2WithAMessage) {
  fs::create_directories(dir_ / "folder");
  write("esc.txt", "key Space\nwait 0.2\nkey Esc\n");  // Space sounds a tone
  write("shots.txt", "dump /dev/full\nkey Esc\n");
  struct Case {
    std::string args;
    std::string message_part;
  };
  const Case cases[] = {
      {"testcard --script folder", "is a folder"},
      {"testcard --script esc.txt --sound-log /dev/full", "cannot write /dev/full"},
      {"testcard --script esc.txt --sound-log folder", "cannot write folder"},
      {"testcard --script esc.txt --wav /dev/full", "/dev/full"},
      {"testcard --script esc.txt --shot missing/end.png", "missing/end.png"},
      {"testcard --script shots.txt", "line 1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), 2) << c.args << "\n" << errors_;
    EXPECT_NE(errors_.find(c.message_part), std::string::npos) << c.args << "\n" << errors_;
  }
}

TEST_F(RunnerTest, ASoundFileCutShortByAFullDiskIsNotLeftBehind) {
  write("esc.txt", "key Space\nwait 2\nkey Esc\n");
  // 16 KiB of file at most: the sound of two seconds does not fit.
  EXPECT_EQ(run("testcard --script esc.txt --wav out.wav", "ulimit -f 32;"), 2) << errors_;
  EXPECT_NE(errors_.find("cannot write out.wav"), std::string::npos) << errors_;
  EXPECT_FALSE(fs::exists(dir_ / "out.wav"));
  EXPECT_EQ(run("testcard --script esc.txt --wav out.wav"), 0) << errors_;
  EXPECT_GT(fs::file_size(dir_ / "out.wav"), 16u * 1024);
}

}  // namespace
