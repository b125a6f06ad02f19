// The runner end to end: the same script gives the same screens, sound and
// exit status on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/apps/runner_test_support.h"

namespace {

namespace fs = std::filesystem;
using zelvoria::testing::RunnerTest;
using zelvoria::testing::slurp;

// Both runs get the same date, time and script, so nothing the test sets differs between them
// except the names of the output files.
TEST_F(RunnerTest, SameScriptGivesSameDumpSoundAndWav) {
  write("card.txt",
        "wait 0.3\nkey Q\nmove 300 120\nclick 310 130\nkey Space\nwait 0.2\n"
        "dump DUMP\nkey Esc\n");
  for (const char* run_name : {"a", "b"}) {
    const std::string n = run_name;
    ASSERT_EQ(run("testcard --date 06-15-1994 --time 10:00:00 --script card.txt"
                  " --sound-log " +
                  n + ".log --wav " + n + ".wav --shot " + n + ".png"),
              0);
    // The script names the same DUMP in both runs, so the first is moved aside before the second
    // is written.
    fs::rename(dir_ / "DUMP", dir_ / (n + ".dump"));
  }
  const std::string dump = slurp(dir_ / "a.dump");
  // One byte for each pixel, 224000 in all. The size is settled first, so two dumps that are equal
  // but cut short cannot pass.
  ASSERT_EQ(dump.size(), 640u * 350u);
  EXPECT_EQ(dump, slurp(dir_ / "b.dump"));
  const std::string log = slurp(dir_ / "a.log");
  EXPECT_NE(log.find(" tone 880 4"), std::string::npos) << log;
  EXPECT_EQ(log, slurp(dir_ / "b.log"));
  const std::string wav = slurp(dir_ / "a.wav");
  // 44 bytes of header, then 24000 samples of two bytes: more than 48044 bytes in all.
  EXPECT_GT(wav.size(), 44u + 2u * 48000u / 2u);  // at least half a second of sound
  EXPECT_EQ(wav, slurp(dir_ / "b.wav"));
  EXPECT_EQ(slurp(dir_ / "a.png"), slurp(dir_ / "b.png"));
}

TEST_F(RunnerTest, SameGameGivesSameScreensSoundAndFiles) {
  std::string script = "wait 2\nkey 0\n";
  // Nine presses 0.3 seconds apart, about 2.7 seconds of play.
  for (int i = 0; i < 9; ++i) script += "key Space\nwait 0.3\n";
  script += "wait 3\ndump DUMP\nkey Enter\nwait 1\nkey N\nwait 2\n";
  write("game.txt", script);
  for (const char* run_name : {"a", "b"}) {
    const std::string n = run_name;
    // Each run has its own drive folder, so the second does not start with the score file the
    // first one wrote.
    fs::create_directories(dir_ / n);
    ASSERT_EQ(run("stackrum --c " + n + " --date 01-02-1995 --time 12:00:00 --script game.txt" +
                  " --sound-log " + n + ".log"),
              0);
    fs::rename(dir_ / "DUMP", dir_ / (n + ".dump"));
  }
  const std::string scores = slurp(dir_ / "a" / "SCORE.KVT");
  EXPECT_EQ(scores.size(), 200u);  // the new table: ten 20-byte records
  EXPECT_EQ(scores, slurp(dir_ / "b" / "SCORE.KVT"));
  const std::string dump = slurp(dir_ / "a.dump");
  ASSERT_EQ(dump.size(), 640u * 350u);
  EXPECT_EQ(dump, slurp(dir_ / "b.dump"));
  const std::string log = slurp(dir_ / "a.log");
  EXPECT_NE(log.find("play \"MBT255L16O6CO4GEDC\""), std::string::npos) << log;
  EXPECT_EQ(log, slurp(dir_ / "b.log"));
}

// Esc ends the program itself, giving 0; a script that runs out first gives 3; a wait of 100
// seconds under a limit of 2 gives 124. A bad script word, an unknown program and a bad rating all
// give 2.
TEST_F(RunnerTest, ExitStatusTellsHowTheRunEnded) {
  write("esc.txt", "key Esc\n");
  write("short.txt", "key A\n");
  write("long.txt", "wait 100\n");
  write("bad.txt", "key A\nfrobnicate\n");
  EXPECT_EQ(run("testcard --script esc.txt"), 0);
  EXPECT_EQ(run("TestCard --script short.txt"), 3);
  EXPECT_EQ(run("testcard --script long.txt --limit 2"), 124);
  EXPECT_EQ(run("testcard --script bad.txt"), 2);
  EXPECT_EQ(run("nosuchprogram"), 2);
  EXPECT_EQ(run("testcard --mhz banana"), 2);
}

}  // namespace
