// Stackrum's music never holds the game: quick drops bring the next pieces at
// once, and the quit prompt's tones sound when they are asked for. Timings
// come from the sound log of headless runs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/apps/runner_test_support.h"

namespace {

using zelvoria::testing::RunnerTest;
using zelvoria::testing::slurp;

constexpr double kTick = 65536.0 / 1193180.0;
const std::string kGame = "stackrum --date 01-02-2024 --time 10:00:00 --limit 30";

// The machine times of the log lines that contain `what`.
std::vector<double> timesOf(const std::string& log, const std::string& what) {
  std::vector<double> times;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(what) != std::string::npos) times.push_back(std::stod(line));
  }
  return times;
}

TEST_F(RunnerTest, QuickDropsBringTheNextPiecesAtOnce) {
  // Level 0, then each piece moved aside and dropped as fast as keys come,
  // spread over the well so that thirty drops fit.
  std::string script = "key 0\n";
  const int moves[] = {-6, 6, -3, 3, 0, -5, 5, -2, 2, -4, 4, -1, 1};
  for (int i = 0; i < 30; ++i) {
    const int m = moves[i % 13];
    for (int k = 0; k < (m < 0 ? -m : m); ++k) script += m < 0 ? "key Left\n" : "key Right\n";
    script += "key Space\n";
  }
  script += "wait 1\n";
  write("drops.txt", script);
  ASSERT_EQ(run(kGame + " --script drops.txt --sound-log drops.log"), 3);
  // Every new piece's tune is in the log, when it was asked for, even those
  // whose notes gave way to later ones.
  const std::vector<double> pieces =
      timesOf(slurp(dir_ / "drops.log"), "play \"MB ML L8 O1 E-<A\"");
  ASSERT_EQ(pieces.size(), 31u);
  EXPECT_LT(pieces.back() - pieces.front(), 0.6);
}

TEST_F(RunnerTest, QuitPromptTonesFollowEachOtherAtOnce) {
  // The start-up tune and the first piece's tune are still queued at the Esc.
  write("quit.txt", "key 0\nwait 0.1\nkey Esc\nwait 1\n");
  ASSERT_EQ(run(kGame + " --script quit.txt --sound-log quit.log"), 3);
  const std::string log = slurp(dir_ / "quit.log");
  const std::vector<double> first = timesOf(log, " tone 1600 2");
  const std::vector<double> second = timesOf(log, " tone 1000 0.75");
  ASSERT_EQ(first.size(), 1u) << log;
  ASSERT_EQ(second.size(), 1u) << log;
  EXPECT_LT(first[0], 0.15) << log;
  EXPECT_GE(second[0] - first[0], 2 * kTick - 0.002) << log;
  EXPECT_LE(second[0] - first[0], 2 * kTick + 0.01) << log;
}

}  // namespace
