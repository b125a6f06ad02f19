// The command lines of the headless runner and of the window launcher.
//
//   zelvoria-run PROGRAM [--c DIR] [--cwd DOSPATH] [--date MM-DD-YYYY]
//                [--time HH:MM:SS] [--mhz N] [--no-mouse] [--script FILE]
//                [--sound-log FILE] [--wav FILE] [--shot FILE.png]
//                [--limit SECONDS]
//   zelvoria [PROGRAM] [--c DIR] [--cwd DOSPATH] [--mhz N] [--no-mouse]
//
// Drive C: is a folder of the computer: the one named by --c (relative names
// are taken from the current folder), or the current folder itself when --c
// is not given (the window launcher then puts its own home in its place,
// apps/desktop/desktop_run.h). The folder must exist; DOS names on drive C: are looked up in
// it without regard to case.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine_config.h"

namespace zelvoria {

// The programs a command line may name.
inline constexpr const char* kProgramNames[] = {"testcard", "stackrum", "dorvane", "corrazo",
                                                "kivetra",  "shell",    "command"};

// The computer's local date and time, where the machine's clock starts unless
// the command line says otherwise.
struct LocalDateTime {
  int month = 1;
  int day = 1;
  int year = 1993;
  int seconds_since_midnight = 0;
};

LocalDateTime hostLocalDateTime();

class OptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The longest --limit: a year of machine time.
inline constexpr double kMaxLimitSeconds = 365.0 * 24 * 3600;

struct RunOptions {
  bool help = false;
  bool version = false;
  std::string program;  // lower case
  MachineConfig machine;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> sound_log;
  std::optional<std::filesystem::path> wav;
  std::optional<std::filesystem::path> shot;
  double limit_seconds = 600.0;
};

struct LaunchOptions {
  bool help = false;
  bool version = false;
  std::string program = "shell";
  MachineConfig machine;
};

// `args` are the words after the program's own name. `current_dir` is where
// drive C: lies by default and where a relative --c starts. Throw OptionError
// with a message naming the bad word.
RunOptions parseRunOptions(const std::vector<std::string>& args, const LocalDateTime& local,
                           const std::filesystem::path& current_dir);
LaunchOptions parseLaunchOptions(const std::vector<std::string>& args, const LocalDateTime& local,
                                 const std::filesystem::path& current_dir);

// Throws OptionError when the start-up folder of `machine` is no folder of
// its drive C: (parseRunOptions checks it; the window, whose drive may be
// made after parsing, calls it once the drive is there).
void checkStartFolder(const MachineConfig& machine);

std::string runUsage();
// The window command's usage: `command` is "zelvoria", which takes a
// PROGRAM, or a program's own command ("stackrum"), which runs that one.
std::string launchUsage(std::string_view command);
// "stackrum (Zelvoria) 0.1": what --version prints.
std::string versionText(std::string_view command);

}  // namespace zelvoria
