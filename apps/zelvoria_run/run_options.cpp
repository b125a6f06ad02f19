#include "apps/zelvoria_run/run_options.h"

#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "platform/headless/key_names.h"

namespace zelvoria {
namespace {

std::string lowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string upperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

[[noreturn]] void bad(const std::string& option, const std::string& value, const char* expected) {
  throw OptionError(option + " " + value + ": " + expected);
}

// A whole number made of digits only, all of `text`.
std::optional<int> wholeNumber(std::string_view text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      })) {
    return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int month, int year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Three numbers of `digits` digits each joined by `separator`, e.g. 12-31-1999.
std::optional<std::array<int, 3>> threeFields(std::string_view text, char separator,
                                              std::array<int, 3> digits) {
  std::array<int, 3> values{};
  std::size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (at >= text.size() || text[at] != separator) return std::nullopt;
      ++at;
    }
    const auto width = static_cast<std::size_t>(digits[i]);
    if (at + width > text.size()) return std::nullopt;
    const auto value = wholeNumber(text.substr(at, width));
    if (!value) return std::nullopt;
    values[i] = *value;
    at += width;
  }
  if (at != text.size()) return std::nullopt;
  return values;
}

// The characters DOS allows in a file or folder name besides letters and digits.
bool isDosNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

bool isDosName(std::string_view name) {
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view ext = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (dot != std::string_view::npos && ext.empty()) return false;
  return std::all_of(base.begin(), base.end(), isDosNameCharacter) &&
         std::all_of(ext.begin(), ext.end(), isDosNameCharacter);
}

// "C:\" or "C:\NAME\NAME" in upper case, without a trailing backslash.
std::string dosFolder(const std::string& option, const std::string& value) {
  const std::string path = upperCase(value);
  if (!path.starts_with("C:\\"))
    bad(option, value, "expected a folder of drive C:, like C:\\GAMES");
  std::string_view rest = std::string_view(path).substr(3);
  if (rest.ends_with('\\')) rest.remove_suffix(1);
  if (rest.empty()) return "C:\\";
  if (rest.size() > Dos::kMaxFolderText) {
    bad(option, value, "deeper than DOS allows (63 characters after C:\\)");
  }
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find('\\', start);
    if (end == std::string_view::npos) end = rest.size();
    if (!isDosName(rest.substr(start, end - start))) {
      bad(option, value, "not a DOS folder name (8.3 names joined by \\)");
    }
    start = end + 1;
  }
  return "C:\\" + std::string(rest);
}

class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}
  bool done() const { return next_ >= args_.size(); }
  const std::string& take() { return args_[next_++]; }
  const std::string& valueOf(const std::string& option, const char* what) {
    if (done()) throw OptionError(option + " needs " + what);
    return take();
  }

 private:
  const std::vector<std::string>& args_;
  std::size_t next_ = 0;
};

MachineConfig defaultMachine(const LocalDateTime& local, const std::filesystem::path& current_dir) {
  MachineConfig machine;
  machine.drive_c = current_dir;
  machine.start_month = local.month;
  machine.start_day = local.day;
  machine.start_year = local.year;
  machine.start_seconds = local.seconds_since_midnight;
  return machine;
}

std::filesystem::path existingFolder(const std::string& option, const std::string& value,
                                     const std::filesystem::path& current_dir) {
  std::filesystem::path folder(value);
  if (folder.is_relative()) folder = current_dir / folder;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) bad(option, value, "no such folder");
  return std::filesystem::weakly_canonical(folder, error);
}

// Takes one of the options both command lines share; false when `option` is
// not one of them.
bool takeMachineOption(const std::string& option, ArgumentReader& reader, MachineConfig& machine,
                       const std::filesystem::path& current_dir) {
  if (option == "--c") {
    machine.drive_c = existingFolder(option, reader.valueOf(option, "a folder"), current_dir);
  } else if (option == "--cwd") {
    machine.start_dir = dosFolder(option, reader.valueOf(option, "a DOS folder"));
  } else if (option == "--mhz") {
    const std::string& value = reader.valueOf(option, "a number");
    const auto mhz = wholeNumber(value);
    if (!mhz || *mhz < kMinUserMhz || *mhz > kMaxUserMhz) bad(option, value, kUserMhzRange);
    machine.mhz = *mhz;
  } else if (option == "--no-mouse") {
    machine.mouse = false;
  } else {
    return false;
  }
  return true;
}

bool isKnownProgram(const std::string& name) {
  return std::any_of(std::begin(kProgramNames), std::end(kProgramNames),
                     [&](const char* known) { return name == known; });
}

std::string programName(const std::string& word) {
  const std::string name = lowerCase(word);
  if (!isKnownProgram(name)) {
    throw OptionError("unknown program '" + word +
                      "' (shell, command, testcard, stackrum, dorvane, corrazo or kivetra)");
  }
  return name;
}

// A word that is no option: the one PROGRAM of the command line.
void takeProgram(const std::string& word, std::string& program, bool& have_program) {
  if (word.starts_with("-")) throw OptionError("unknown option " + word);
  if (have_program) throw OptionError("one program only, not also '" + word + "'");
  program = programName(word);
  have_program = true;
}

bool wantsHelp(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& arg) { return arg == "--help" || arg == "-h"; });
}

bool wantsVersion(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& arg) { return arg == "--version"; });
}

}  // namespace

RunOptions parseRunOptions(const std::vector<std::string>& args, const LocalDateTime& local,
                           const std::filesystem::path& current_dir) {
  RunOptions options;
  if (wantsHelp(args)) {
    options.help = true;
    return options;
  }
  if (wantsVersion(args)) {
    options.version = true;
    return options;
  }
  options.machine = defaultMachine(local, current_dir);
  ArgumentReader reader(args);
  bool have_program = false;
  while (!reader.done()) {
    const std::string& word = reader.take();
    if (takeMachineOption(word, reader, options.machine, current_dir)) continue;
    if (word == "--date") {
      const std::string& value = reader.valueOf(word, "a date MM-DD-YYYY");
      const auto date = threeFields(value, '-', {2, 2, 4});
      if (!date || (*date)[0] < 1 || (*date)[0] > 12 || (*date)[2] < 1980 || (*date)[2] > 2099 ||
          (*date)[1] < 1 || (*date)[1] > daysInMonth((*date)[0], (*date)[2])) {
        bad(word, value, "expected a date MM-DD-YYYY from 1980 to 2099");
      }
      options.machine.start_month = (*date)[0];
      options.machine.start_day = (*date)[1];
      options.machine.start_year = (*date)[2];
    } else if (word == "--time") {
      const std::string& value = reader.valueOf(word, "a time HH:MM:SS");
      const auto time = threeFields(value, ':', {2, 2, 2});
      if (!time || (*time)[0] > 23 || (*time)[1] > 59 || (*time)[2] > 59) {
        bad(word, value, "expected a time HH:MM:SS (24-hour)");
      }
      options.machine.start_seconds = (*time)[0] * 3600 + (*time)[1] * 60 + (*time)[2];
    } else if (word == "--script") {
      options.script = reader.valueOf(word, "a file");
    } else if (word == "--sound-log") {
      options.sound_log = reader.valueOf(word, "a file");
    } else if (word == "--wav") {
      options.wav = reader.valueOf(word, "a file");
    } else if (word == "--shot") {
      const std::string& value = reader.valueOf(word, "a file");
      if (!lowerCase(value).ends_with(".png")) bad(word, value, "the file name must end in .png");
      options.shot = value;
    } else if (word == "--limit") {
      const std::string& value = reader.valueOf(word, "seconds");
      double seconds = 0.0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
      if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(seconds) ||
          seconds <= 0.0 || seconds > kMaxLimitSeconds) {
        bad(word, value, "expected a number of seconds above 0 and at most 31536000 (a year)");
      }
      options.limit_seconds = seconds;
    } else {
      takeProgram(word, options.program, have_program);
    }
  }
  if (!have_program) throw OptionError("no PROGRAM given");
  checkStartFolder(options.machine);
  return options;
}

void checkStartFolder(const MachineConfig& machine) {
  Dos drive(machine.drive_c, "C:\\");
  if (drive.changeDir(machine.start_dir) != dos_error::kNone) {
    throw OptionError("--cwd " + machine.start_dir + ": no such folder on drive C: (" +
                      machine.drive_c.string() + ")");
  }
}

LaunchOptions parseLaunchOptions(const std::vector<std::string>& args, const LocalDateTime& local,
                                 const std::filesystem::path& current_dir) {
  LaunchOptions options;
  if (wantsHelp(args)) {
    options.help = true;
    return options;
  }
  if (wantsVersion(args)) {
    options.version = true;
    return options;
  }
  options.machine = defaultMachine(local, current_dir);
  ArgumentReader reader(args);
  bool have_program = false;
  while (!reader.done()) {
    const std::string& word = reader.take();
    if (takeMachineOption(word, reader, options.machine, current_dir)) continue;
    takeProgram(word, options.program, have_program);
  }
  return options;
}

std::string runUsage() {
  return "usage: zelvoria-run PROGRAM [options]\n"
         "Runs a program of the suite without a window, on a virtual clock.\n"
         "PROGRAM: shell (the start menu), command (the DOS prompt), testcard,\n"
         "stackrum, dorvane, corrazo or kivetra (any case).\n"
         "  --c DIR             folder that is drive C: (default: the current folder)\n"
         "  --cwd DOSPATH       start-up folder (default: C:\\)\n"
         "  --date MM-DD-YYYY   start date (default: today)\n"
         "  --time HH:MM:SS     start time (default: now)\n"
         "  --mhz N             processor rating, 17-40 (default: 33)\n"
         "  --no-mouse          no mouse driver\n"
         "  --script FILE       scripted input, one command a line\n"
         "  --sound-log FILE    log of the sounds played\n"
         "  --wav FILE          the sound as a WAV file\n"
         "  --shot FILE.png     the last picture, at the end of the run\n"
         "  --limit SECONDS     stop after this much machine time (default: 600)\n"
         "  --help              this text\n"
         "  --version           the suite's version\n"
         "Exit status: 0 the program ended, 3 the script ran out, 124 the time limit\n"
         "passed, 4 the program asked for a restart, 1 the program could not start,\n"
         "2 a bad command line or script, or a file that could not be read or written.\n" +
         keyNamesHelp();
}

std::string launchUsage(std::string_view command) {
  const std::string name(command);
  std::string text;
  if (name == "zelvoria") {
    text =
        "usage: zelvoria [PROGRAM] [options]\n"
        "Runs a program of the suite in a window (Alt+Enter: full screen).\n"
        "PROGRAM: shell (the start menu, default), command (the DOS prompt),\n"
        "testcard, stackrum, dorvane, corrazo or kivetra.\n";
  } else {
    text = "usage: " + name + " [options]\n" + "Runs " + name +
           " of the suite in a window (Alt+Enter: full screen), as\n"
           "'zelvoria " +
           name + "' does.\n";
  }
  return text +
         "  --c DIR             folder that is drive C: (default: see below)\n"
         "  --cwd DOSPATH       start-up folder (default: C:\\)\n"
         "  --mhz N             processor rating, 17-40 (default: 33)\n"
         "  --no-mouse          no mouse driver\n"
         "  --help              this text\n"
         "  --version           the suite's version\n";
}

std::string versionText(std::string_view command) {
  return std::string(command) + " (Zelvoria) " ZELVORIA_VERSION "\n";
}

}  // namespace zelvoria
