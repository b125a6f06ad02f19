/*
 * Checks how command lines become settings, for the runner (parseRunOptions) and for the launcher
 * (parseLaunchOptions), which share the machine options but differ in the default program and in
 * what they refuse. Both parsers are handed the clock and the current folder as arguments, so the
 * tests pass a fixed time and a scratch folder and expect exact values. Bad input is expected as
 * an OptionError whose text names the trouble. Only the last test reads the real clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/zelvoria_run/run_options.h"

namespace zelvoria {
namespace {

namespace fs = std::filesystem;

// 4 July 1994, 13:05:09; the last value is seconds since midnight, here 47109.
const LocalDateTime kLocal{7, 4, 1994, 13 * 3600 + 5 * 60 + 9};

// A folder that exists, to stand for the current folder and for drive C:.
fs::path scratchFolder() {
  // The folder lies in the build tree and is not removed; create_directories accepts one that is
  // already there, so each test can call this afresh.
  const fs::path dir = fs::path(ZELVORIA_BINARY_DIR) / "run_options_test";
  fs::create_directories(dir / "drive");
  // The tests compare paths with ==, which looks at the spelling, so links and dots are resolved
  // here first.
  return fs::canonical(dir);
}

// The scratch folder plays the current folder: a relative --c is looked up in it, and without --c
// it becomes drive C: itself.
RunOptions run(const std::vector<std::string>& args) {
  return parseRunOptions(args, kLocal, scratchFolder());
}

TEST(RunOptions, DefaultsComeFromTheHost) {
  const RunOptions options = run({"Stackrum"});
  EXPECT_FALSE(options.help);
  EXPECT_EQ(options.program, "stackrum");
  EXPECT_EQ(options.machine.drive_c, scratchFolder());
  EXPECT_EQ(options.machine.start_dir, "C:\\");
  EXPECT_EQ(options.machine.start_month, 7);
  EXPECT_EQ(options.machine.start_day, 4);
  EXPECT_EQ(options.machine.start_year, 1994);
  // The host's time is taken over unchanged when --time is not given.
  EXPECT_EQ(options.machine.start_seconds, 13 * 3600 + 5 * 60 + 9);
  EXPECT_EQ(options.machine.mhz, 33);
  EXPECT_TRUE(options.machine.mouse);
  // These four stay unset until asked for, so a plain run writes no log, sound or picture file.
  EXPECT_FALSE(options.script || options.sound_log || options.wav || options.shot);
  EXPECT_EQ(options.limit_seconds, 600.0);
}

TEST(RunOptions, EveryOption) {
  // The program name comes last here and first in other tests, so its place among the options must
  // not matter. 1996 is a leap year, which makes 02-29 valid, and 17 is the lowest rating
  // accepted.
  const RunOptions options = run({"--c",     "drive",       "--cwd",      "c:\\games\\stack.1\\",
                                  "--date",  "02-29-1996",  "--time",     "23:59:58",
                                  "--mhz",   "17",          "--no-mouse", "--script",
                                  "in.txt",  "--sound-log", "sound.log",  "--wav",
                                  "out.wav", "--shot",      "END.PNG",    "--limit",
                                  "12.5",    "KIVETRA"});
  EXPECT_EQ(options.program, "kivetra");
  // The relative "drive" is joined to the current folder that was passed in.
  EXPECT_EQ(options.machine.drive_c, scratchFolder() / "drive");
  // The start folder comes back in upper case and without the backslash at its end.
  EXPECT_EQ(options.machine.start_dir, "C:\\GAMES\\STACK.1");
  EXPECT_EQ(options.machine.start_month, 2);
  EXPECT_EQ(options.machine.start_day, 29);
  EXPECT_EQ(options.machine.start_year, 1996);
  // 86398, one second short of the last second of the day.
  EXPECT_EQ(options.machine.start_seconds, 23 * 3600 + 59 * 60 + 58);
  EXPECT_EQ(options.machine.mhz, 17);
  EXPECT_FALSE(options.machine.mouse);
  // File names are handed on as typed, and in.txt does not exist here: only the folder of --c has
  // to be there when the options are read.
  EXPECT_EQ(options.script, fs::path("in.txt"));
  EXPECT_EQ(options.sound_log, fs::path("sound.log"));
  EXPECT_EQ(options.wav, fs::path("out.wav"));
  // The .png ending is accepted in upper case too, and the case is kept.
  EXPECT_EQ(options.shot, fs::path("END.PNG"));
  EXPECT_EQ(options.limit_seconds, 12.5);
}

// An absolute --c is not joined to the current folder. The root keeps its backslash, while the one
// after a longer start folder is dropped.
TEST(RunOptions, AbsoluteDriveFolderAndRootStartFolder) {
  const RunOptions options =
      run({"dorvane", "--c", (scratchFolder() / "drive").string(), "--cwd", "C:\\"});
  EXPECT_EQ(options.machine.drive_c, scratchFolder() / "drive");
  EXPECT_EQ(options.machine.start_dir, "C:\\");
}

TEST(RunOptions, EveryProgramNameInAnyCase) {
  for (const char* name : {"testcard", "STACKRUM", "Dorvane", "corrazo", "kiVETra"}) {
    std::string lower = name;
    // The cast matters because tolower is undefined for negative values other than EOF, which a
    // plain char can hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(run({name}).program, lower);
  }
}

TEST(RunOptions, HelpWinsOverEverythingElse) {
  EXPECT_TRUE(run({"--help"}).help);
  // An unknown program and a bad rating stand before --help, so the parser may not throw on them
  // before it has looked for --help.
  EXPECT_TRUE(run({"nonsense", "--mhz", "x", "--help"}).help);
  EXPECT_TRUE(run({"-h"}).help);
  EXPECT_NE(runUsage().find("--limit SECONDS"), std::string::npos);
}

// Each case pairs a command line with a piece of the message it must give. Only that piece is
// compared, so the wording around it may change freely.
TEST(RunOptions, BadCommandLinesAreRefusedWithTheBadWord) {
  struct Case {
    std::vector<std::string> args;
    std::string message_part;
  };
  // Many cases sit just outside a limit: 16 and 41 around the ratings 17-40, 1979 and 2100 around
  // the years, 02-29 in 1995, which is no leap year, and half a second above 31536000, which is
  // 365 days. The folder names break the DOS form of eight characters plus three: TOOLONGNAME has
  // eleven, and BCDE is an ending of four.
  const std::vector<Case> cases = {
      {{}, "no PROGRAM"},
      {{"--mhz", "20"}, "no PROGRAM"},
      {{"frogger"}, "unknown program 'frogger'"},
      {{"stackrum", "dorvane"}, "one program only"},
      {{"stackrum", "--fast"}, "unknown option --fast"},
      {{"stackrum", "--c"}, "--c needs a folder"},
      {{"stackrum", "--c", "no-such-folder"}, "--c no-such-folder: no such folder"},
      {{"stackrum", "--cwd", "D:\\GAMES"}, "folder of drive C:"},
      {{"stackrum", "--cwd", "GAMES"}, "folder of drive C:"},
      {{"stackrum", "--cwd", "C:\\TOOLONGNAME"}, "not a DOS folder name"},
      {{"stackrum", "--cwd", "C:\\A\\\\B"}, "not a DOS folder name"},
      {{"stackrum", "--cwd", "C:\\A.BCDE"}, "not a DOS folder name"},
      {{"stackrum", "--cwd", "C:\\A B"}, "not a DOS folder name"},
      {{"stackrum", "--date", "2-3-1994"}, "MM-DD-YYYY"},
      {{"stackrum", "--date", "13-01-1994"}, "MM-DD-YYYY"},
      {{"stackrum", "--date", "02-29-1995"}, "MM-DD-YYYY"},
      {{"stackrum", "--date", "02-30-1996"}, "MM-DD-YYYY"},
      {{"stackrum", "--date", "04-31-1996"}, "MM-DD-YYYY"},
      {{"stackrum", "--date", "01-01-1979"}, "MM-DD-YYYY"},
      {{"stackrum", "--date", "01-01-2100"}, "MM-DD-YYYY"},
      {{"stackrum", "--date", "01/01/1994"}, "MM-DD-YYYY"},
      {{"stackrum", "--date", "00-10-1994"}, "MM-DD-YYYY"},
      {{"stackrum", "--date"}, "--date needs"},
      {{"stackrum", "--time", "24:00:00"}, "HH:MM:SS"},
      {{"stackrum", "--time", "12:60:00"}, "HH:MM:SS"},
      {{"stackrum", "--time", "12:00:60"}, "HH:MM:SS"},
      {{"stackrum", "--time", "1:00:00"}, "HH:MM:SS"},
      {{"stackrum", "--time", "12:00"}, "HH:MM:SS"},
      {{"stackrum", "--time", "+1:00:00"}, "HH:MM:SS"},
      {{"stackrum", "--mhz", "0"}, "whole number 17-40"},
      {{"stackrum", "--mhz", "16"}, "whole number 17-40 (at other ratings the programs' short"},
      {{"stackrum", "--mhz", "41"}, "whole number 17-40 (at other ratings the programs' short"},
      {{"stackrum", "--mhz", "1001"}, "whole number 17-40"},
      {{"stackrum", "--mhz", "-5"}, "whole number 17-40"},
      {{"stackrum", "--mhz", "33.5"}, "whole number 17-40"},
      {{"stackrum", "--mhz", "99999999999"}, "whole number 17-40"},
      {{"stackrum", "--limit", "0"}, "above 0"},
      {{"stackrum", "--limit", "-1"}, "above 0"},
      {{"stackrum", "--limit", "ten"}, "above 0"},
      {{"stackrum", "--limit", "nan"}, "above 0"},
      {{"stackrum", "--limit", "1e19"}, "at most 31536000"},
      {{"stackrum", "--limit", "31536000.5"}, "at most 31536000"},
      {{"stackrum", "--shot", "end.bmp"}, "must end in .png"},
      {{"stackrum", "--script"}, "--script needs a file"},
      {{"stackrum", "--wav"}, "--wav needs a file"},
      {{"stackrum", "--sound-log"}, "--sound-log needs a file"},
  };
  for (const Case& c : cases) {
    std::string joined;
    // The whole command line goes into the failure text, since the loop gives no other sign of
    // which case went wrong.
    for (const std::string& arg : c.args) joined += arg + " ";
    try {
      run(c.args);
      // Reached only when the parser did not throw. The failure is noted and the loop goes on, so
      // one run reports every case wrongly accepted.
      ADD_FAILURE() << "accepted: " << joined;
    } catch (const OptionError& error) {
      // Only OptionError is caught; another exception leaves the loop and fails the test at that
      // case.
      EXPECT_NE(std::string(error.what()).find(c.message_part), std::string::npos)
          << joined << "-> " << error.what();
    }
  }
}

TEST(LaunchOptions, DefaultProgramAndSharedOptions) {
  const LaunchOptions defaults = parseLaunchOptions({}, kLocal, scratchFolder());
  // No program is an error for the runner, but here it means "shell".
  EXPECT_EQ(defaults.program, "shell");
  EXPECT_EQ(defaults.machine.drive_c, scratchFolder());
  EXPECT_EQ(defaults.machine.start_year, 1994);
  EXPECT_EQ(defaults.machine.start_seconds, 13 * 3600 + 5 * 60 + 9);

  // The shared options give the same results as in the runner: name in lower case, relative folder
  // joined to the current one.
  const LaunchOptions options = parseLaunchOptions(
      {"Corrazo", "--c", "drive", "--cwd", "C:\\SLOTS", "--mhz", "25", "--no-mouse"}, kLocal,
      scratchFolder());
  EXPECT_EQ(options.program, "corrazo");
  EXPECT_EQ(options.machine.drive_c, scratchFolder() / "drive");
  EXPECT_EQ(options.machine.start_dir, "C:\\SLOTS");
  EXPECT_EQ(options.machine.mhz, 25);
  EXPECT_FALSE(options.machine.mouse);
  EXPECT_TRUE(parseLaunchOptions({"--help"}, kLocal, scratchFolder()).help);
}

TEST(LaunchOptions, RunnerOnlyOptionsAreRefused) {
  // The options carry values the runner would take, so they are refused for being the runner's
  // alone. "x" is no known program, and "a", "b" are two names.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--script", "a.txt"}, {"--limit", "5"}, {"--date", "01-01-1994"}, {"x"}, {"a", "b"}}) {
    // The failure text uses args[0], so an empty command line must not be added to this list.
    EXPECT_THROW(parseLaunchOptions(args, kLocal, scratchFolder()), OptionError) << args[0];
  }
}

// The real clock cannot be foretold, so only ranges are checked; a host whose clock is set before
// 2020 fails here.
TEST(HostLocalDateTime, IsAPlausibleDateAndTime) {
  const LocalDateTime now = hostLocalDateTime();
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_GE(now.year, 2020);
  EXPECT_GE(now.seconds_since_midnight, 0);
  // The last second of a day is 86399, so 86400 itself is out of range.
  EXPECT_LT(now.seconds_since_midnight, 86400);
}

}  // namespace
}  // namespace zelvoria
