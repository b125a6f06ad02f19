#include "bridge/calendar_command.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "bridge/calendar_contents.h"
#include "bridge/ics_export.h"
#include "bridge/ics_reading.h"
#include "bridge/import_apply.h"
#include "bridge/import_plan.h"
#include "calendar/calendar_startup.h"
#include "platform/cp437_text.h"
#include "platform/dos/dos.h"
#include "platform/headless/headless_host.h"
#include "platform/machine.h"

namespace zelvoria {
namespace {

constexpr const char* kName = "zelvoria-calendar";
// An iCalendar file larger than this is not read (years of a busy calendar
// take a few megabytes).
constexpr std::uintmax_t kMaxIcsBytes = 64u << 20;

struct BadCommand {
  std::string message;
};

struct Options {
  std::string action;  // "export" or "import"
  std::optional<std::filesystem::path> drive_c;
  std::string start_dir = "C:\\";
  bool dry_run = false;
  std::optional<CalendarDay> date;
  std::filesystem::path file;
  bool help = false;
};

Options Parse(const std::vector<std::string>& args) {
  Options options;
  std::vector<std::string> words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](const char* what) -> const std::string& {
      if (i + 1 >= args.size()) throw BadCommand{arg + " needs " + what};
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--c") {
      options.drive_c = value("a folder");
    } else if (arg == "--cwd") {
      std::string folder = value("a DOS folder, like C:\\GAMES");
      std::transform(folder.begin(), folder.end(), folder.begin(),
                     [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
      if (folder.rfind("C:\\", 0) != 0) {
        throw BadCommand{"--cwd " + folder + ": expected a folder of drive C:, like C:\\GAMES"};
      }
      while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
      options.start_dir = folder;
    } else if (arg == "--dry-run") {
      options.dry_run = true;
    } else if (arg == "--date") {
      const std::string& text = value("a date MM-DD-YYYY");
      CalendarDay day;
      if (!ParseDateText(text, day) || !InCalendarYears(day)) {
        throw BadCommand{"--date " + text + ": expected a date MM-DD-YYYY of 1900-2099"};
      }
      options.date = day;
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw BadCommand{"unknown option " + arg};
    } else {
      words.push_back(arg);
    }
  }
  if (options.help) return options;
  if (words.empty()) throw BadCommand{"say export or import"};
  options.action = words[0];
  if (options.action != "export" && options.action != "import") {
    throw BadCommand{"unknown action " + options.action + " (export or import)"};
  }
  if (words.size() != 2) throw BadCommand{options.action + " needs one FILE.ics"};
  options.file = words[1];
  if (options.action == "export" && (options.dry_run || options.date)) {
    throw BadCommand{"--dry-run and --date belong to import"};
  }
  return options;
}

std::string Plural(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The text beside a folder, then renamed over the file, so that a refused
// write never leaves half a file.
bool WriteWhole(const std::filesystem::path& file, const std::string& text, std::string& why) {
  std::filesystem::path part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      why = "cannot write " + part.string();
      std::error_code ignored;
      std::filesystem::remove(part, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(part, file, error);
  if (error) {
    why = "cannot write " + file.string() + ": " + error.message();
    std::filesystem::remove(part, error);
    return false;
  }
  return true;
}

int Export(DorvaneState& state, const Options& options, const CalendarCommandSetting& setting,
           std::ostream& out, std::ostream& err) {
  const CalendarContents contents = ReadCalendarContents(state);
  const IcsExport result = ExportCalendar(contents, setting.now);
  std::string why;
  if (!WriteWhole(options.file, result.text, why)) {
    err << kName << ": " << why << "\n";
    return kCalendarFailed;
  }
  for (const std::string& left : result.left_out) err << "left out: " << left << "\n";
  out << kName << ": " << Plural(static_cast<std::size_t>(result.days), "day", "days") << " and "
      << Plural(static_cast<std::size_t>(result.alarms), "alarm", "alarms") << " written to "
      << options.file.string() << "\n";
  return result.left_out.empty() ? kCalendarDone : kCalendarPartly;
}

void ListPlan(const ImportPlan& plan, std::ostream& out) {
  for (const DayChange& change : plan.days) {
    if (!change.lines.empty()) {
      const int last = change.first_line + static_cast<int>(change.lines.size()) - 1;
      out << DateText(change.day) << " " << change.file_name << (change.new_file ? " (new)" : "")
          << ": line" << (last > change.first_line ? "s " : " ") << change.first_line;
      if (last > change.first_line) out << "-" << last;
      out << "\n";
      for (std::size_t i = 0; i < change.lines.size(); ++i) {
        out << "  " << change.first_line + static_cast<int>(i) << " "
            << cp437ToUtf8(change.lines[i]) << "\n";
      }
    }
    if (change.add_icon) out << DateText(change.day) << ": reminder icon\n";
  }
  for (const AlarmChange& alarm : plan.alarms) {
    out << "alarm " << alarm.date << " " << alarm.time << " " << cp437ToUtf8(alarm.message) << "\n";
  }
}

std::string Summary(const ImportPlan& plan) {
  std::size_t lines = 0, icons = 0;
  for (const DayChange& change : plan.days) {
    lines += change.lines.size();
    icons += change.add_icon ? 1 : 0;
  }
  return Plural(lines, "line", "lines") + " on " + Plural(plan.days.size(), "day", "days") + ", " +
         Plural(icons, "icon", "icons") + ", " + Plural(plan.alarms.size(), "alarm", "alarms");
}

int Import(DorvaneState& state, const Options& options, const CalendarCommandSetting& setting,
           std::ostream& out, std::ostream& err) {
  const std::string file = options.file.string();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(options.file, error);
  if (error) {
    err << kName << ": cannot read " << file << ": " << error.message() << "\n";
    return kCalendarFailed;
  }
  if (size > kMaxIcsBytes) {
    err << kName << ": " << file << " is larger than " << (kMaxIcsBytes >> 20)
        << " MB; nothing was changed\n";
    return kCalendarFailed;
  }
  std::ifstream in(options.file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    err << kName << ": cannot read " << file << "\n";
    return kCalendarFailed;
  }

  const CalendarDay today = options.date.value_or(setting.today);
  RecurrenceSpan span;
  span.first_year = std::clamp(today.year, kFirstCalendarYear, kLastCalendarYear);
  span.last_year = std::min(span.first_year + 1, kLastCalendarYear);
  IcsReading reading;
  try {
    reading = ReadIcs(text.str(), span);
  } catch (const IcsError& bad) {
    err << kName << ": " << file << ": " << bad.what() << "; nothing was changed\n";
    return kCalendarFailed;
  }

  const ImportPlan plan = PlanImport(ReadCalendarContents(state), reading);
  ListPlan(plan, out);
  for (const std::string& note : reading.notes) out << "note: " << note << "\n";
  for (const std::string& there : plan.already_there) out << "already there: " << there << "\n";
  for (const std::string& cut : plan.cuts) err << "cut: " << cut << "\n";
  for (const std::string& left : plan.left_out) err << "left out: " << left << "\n";
  const int done = plan.cuts.empty() && plan.left_out.empty() ? kCalendarDone : kCalendarPartly;
  if (options.dry_run) {
    out << kName << ": would import " << Summary(plan) << "; nothing was changed (--dry-run)\n";
    return done;
  }
  std::string failure;
  if (const int code = ApplyImport(state, plan, failure); code != 0) {
    err << kName << ": drive C: refused " << failure << " (DOS error " << code
        << "); the changes before it were made\n";
    return kCalendarFailed;
  }
  out << kName << ": imported " << Summary(plan) << "\n";
  return done;
}

}  // namespace

std::string CalendarCommandUsage() {
  return "Usage: zelvoria-calendar export [--c DIR] [--cwd DOSPATH] FILE.ics\n"
         "       zelvoria-calendar import [--c DIR] [--cwd DOSPATH] [--dry-run]\n"
         "                                [--date MM-DD-YYYY] FILE.ics\n"
         "Dorvane's reminders and alarms on drive C: to and from iCalendar.\n"
         "  --c DIR          the folder that is drive C: (default: the window programs' one)\n"
         "  --cwd DOSPATH    Dorvane's start-up folder (default: C:\\)\n"
         "  --dry-run        list what the import would change, change nothing\n"
         "  --date DATE      recurring events are expanded over this date's year and the\n"
         "                   next (default: today)\n"
         "Exit status: 0 done, 1 failed, 2 bad command line, 3 done with parts cut or left out.\n";
}

int RunCalendarCommand(const std::vector<std::string>& args, const CalendarCommandSetting& setting,
                       std::ostream& out, std::ostream& err) {
  Options options;
  try {
    options = Parse(args);
  } catch (const BadCommand& bad) {
    err << kName << ": " << bad.message << "\nTry '" << kName << " --help'.\n";
    return kCalendarBadCommand;
  }
  if (options.help) {
    out << CalendarCommandUsage();
    return kCalendarDone;
  }
  if (options.file.is_relative()) options.file = setting.current_dir / options.file;
  std::filesystem::path drive = setting.drive_c;
  if (options.drive_c) {
    drive =
        options.drive_c->is_relative() ? setting.current_dir / *options.drive_c : *options.drive_c;
  }
  std::error_code error;
  if (drive.empty() || !std::filesystem::is_directory(drive, error)) {
    err << kName << ": no drive C: folder"
        << (drive.empty() ? std::string(" (name one with --c)") : " at " + drive.string()) << "\n";
    return kCalendarFailed;
  }

  HeadlessHost host;
  MachineConfig config;
  config.drive_c = drive;
  config.start_dir = options.start_dir;
  config.start_year = setting.today.year;
  config.start_month = setting.today.month;
  config.start_day = setting.today.day;
  Machine machine(host, config);
  const std::string wanted = options.start_dir.substr(3);
  if (machine.dos().currentDir() != wanted) {
    err << kName << ": no folder " << options.start_dir << " on drive C:\n";
    return kCalendarFailed;
  }
  DorvaneState state(machine);
  SetCalendarFolders(state);
  return options.action == "export" ? Export(state, options, setting, out, err)
                                    : Import(state, options, setting, out, err);
}

}  // namespace zelvoria
