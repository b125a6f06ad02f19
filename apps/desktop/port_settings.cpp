/*
 * Turns the settings file into PortSettings and back. readPortSettings loads the text and
 * parsePortSettings feeds it to inih, which calls readLine for each line and handleValue for each
 * name and value; both share one Parse, where values and problems gather. One problem anywhere
 * discards all the values, so a caller gets either the whole file or the defaults.
 * writePortSettings reads the file again before changing it and refuses one that no longer parses.
 * What formatPortSettings writes has to pass these same checks, or the next start falls back to
 * the defaults.
 */
#include "apps/desktop/port_settings.h"

#include "apps/desktop/durable_replace.h"
#include "apps/desktop/settings_text.h"

#include <ini.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/headless/key_names.h"
#include "platform/machine_config.h"

namespace zelvoria {
namespace fs = std::filesystem;

namespace {

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// What the parser keeps between lines: the text it reads from, the line it
// is at and what it found.
struct Parse {
  // A view of the caller's string, which must outlive the parse.
  std::string_view text;
  std::size_t at = 0;
  int line = 0;
  std::string name;
  PortSettings settings;
  std::vector<std::string> problems;
  // The line of each entry in problems, index for index. parsePortSettings uses it to tell whether
  // inih's first error already has a message.
  std::vector<int> problem_lines;

  void problem(const std::string& message) {
    problems.push_back(name + " line " + std::to_string(line) + ": " + message);
    problem_lines.push_back(line);
  }
};

// A line that is text but neither a [section] nor a 'name = value' line
// (an indented one would otherwise be read as more of the value above).
bool lacksASeparator(std::string_view line) {
  // Blank lines, comments and headings pass. '  fast' is caught and 'fast = 1' is not; neither is
  // '[window', which inih itself reports.
  const auto text = std::find_if(line.begin(), line.end(), [](char c) {
    return std::isspace(static_cast<unsigned char>(c)) == 0;
  });
  if (text == line.end()) return false;
  const char c = *text;
  if (c == ';' || c == '#' || c == '[') return false;
  return line.find_first_of("=:") == std::string_view::npos;
}

// inih's reader: one line at a time, so the handler knows the line number.
char* readLine(char* buffer, int size, void* stream) {
  auto& parse = *static_cast<Parse*>(stream);
  // A null tells inih that the text is at its end.
  if (parse.at >= parse.text.size() || size < 2) return nullptr;
  const std::size_t room = static_cast<std::size_t>(size) - 1;
  // For a last line without a line end find gives npos, the largest value, and min turns that into
  // the end of the text.
  const std::size_t line_end = std::min(parse.text.find('\n', parse.at), parse.text.size());
  const std::size_t end = line_end == parse.text.size() ? line_end : line_end + 1;
  // A line the buffer cannot hold whole is refused: cut, its rest would
  // be read as a line of its own.
  const std::size_t longest = std::min(kMaxSettingsLineChars, room - 1);
  // With a 200-byte buffer room is 199 and longest 198: 198 characters, the line end and the
  // closing zero fill it exactly.
  if (line_end - parse.at > longest) {
    parse.at = end;
    ++parse.line;
    parse.problem("longer than " + std::to_string(longest) + " characters");
    // An empty line stands in for the refused one, which keeps inih's line count level with
    // parse.line.
    buffer[0] = '\n';
    buffer[1] = '\0';
    return buffer;
  }
  const std::size_t length = end - parse.at;
  std::copy_n(parse.text.data() + parse.at, length, buffer);
  buffer[length] = '\0';
  parse.at += length;
  // Counted per call, as inih counts the lines it reports.
  ++parse.line;
  std::string_view line(buffer, length);
  // inih skips a UTF-8 byte order mark at the start of the file.
  if (parse.line == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  if (lacksASeparator(line)) {
    parse.problem("not a [section] or a 'name = value' line (no '=')");
    buffer[0] = '\n';  // inih sees an empty line
    buffer[1] = '\0';
  }
  return buffer;
}

// The value goes out through apply because the targets differ: width is an int, x an optional. A
// refused value leaves the target as it was.
template <typename Apply>
void number(Parse& parse, const std::string& key, const std::string& value, int low, int high,
            Apply apply) {
  if (const auto n = settingNumber(value, low, high)) {
    apply(*n);
  } else {
    parse.problem(key + " = " + value + ": expected a whole number " + std::to_string(low) +
                  " to " + std::to_string(high));
  }
}

void truth(Parse& parse, const std::string& key, const std::string& value, bool& out) {
  if (const auto t = settingTruth(value)) {
    out = *t;
  } else {
    parse.problem(key + " = " + value + ": expected yes or no");
  }
}

// The button arrives in lower case from handleValue, as the table has it. The key keeps its case,
// except that each spelling of none is stored as the same word.
void gamepadKey(Parse& parse, const std::string& button, const std::string& key) {
  if (std::find(kGamepadButtons.begin(), kGamepadButtons.end(), button) == kGamepadButtons.end()) {
    parse.problem("[gamepad] " + button +
                  ": no such button (a, b, x, y, back, start, guide, dpup, dpdown, dpleft, "
                  "dpright, leftshoulder, rightshoulder, leftstick, rightstick, misc1, "
                  "paddle1-paddle4, touchpad)");
  } else if (lowerCase(key) != "none" && !keyEventForName(key)) {
    parse.problem(button + " = " + key +
                  ": expected a key name (Enter, Esc, Space, Up, F1, Ctrl+X, a character, ...) "
                  "or none");
  } else {
    parse.settings.gamepad[button] = lowerCase(key) == "none" ? "none" : key;
  }
}

// Called by inih for each name and value. Section and name are compared in lower case, while the
// value keeps its case for the messages. A repeated name overwrites the earlier value.
int handleValue(void* user, const char* section_text, const char* key_text,
                const char* value_text) {
  auto& parse = *static_cast<Parse*>(user);
  const std::string section = lowerCase(section_text);
  const std::string key = lowerCase(key_text);
  const std::string value = value_text;
  PortSettings& s = parse.settings;
  // Counted so that the return value speaks for this call alone; 0 tells inih that the line is in
  // error.
  const std::size_t problems_before = parse.problems.size();
  if (section == "window" && key == "width") {
    number(parse, key, value, kMinWindowSide, kMaxWindowSide, [&](int n) { s.width = n; });
  } else if (section == "window" && key == "height") {
    number(parse, key, value, kMinWindowSide, kMaxWindowSide, [&](int n) { s.height = n; });
  } else if (section == "window" && (key == "x" || key == "y")) {
    std::optional<int>& place = key == "x" ? s.x : s.y;
    // 'x =' with nothing after it also means centred.
    if (value.empty() || lowerCase(value) == "centred" || lowerCase(value) == "centered") {
      place.reset();
    } else {
      number(parse, key, value, -kMaxWindowPlace, kMaxWindowPlace, [&](int n) { place = n; });
    }
  } else if (section == "window" && key == "fullscreen") {
    truth(parse, key, value, s.fullscreen);
  } else if (section == "window" && key == "scaling") {
    if (const auto scaling = scalingFromName(lowerCase(value))) {
      s.scaling = *scaling;
    } else {
      parse.problem("scaling = " + value + ": expected sharp or integer");
    }
  } else if (section == "sound" && key == "volume") {
    number(parse, key, value, 0, kMaxVolume, [&](int n) { s.volume = n; });
  } else if (section == "sound" && key == "mute") {
    truth(parse, key, value, s.mute);
  } else if (section == "machine" && key == "mhz") {
    // The range says why: the pauses are only right within it.
    if (const auto n = settingNumber(value, kMinUserMhz, kMaxUserMhz)) {
      s.mhz = *n;
    } else {
      parse.problem(key + " = " + value + ": " + kUserMhzRange);
    }
  } else if (section == "gamepad") {
    gamepadKey(parse, key, value);
  } else {
    // A misspelt name is a problem too, so it costs the whole file rather than being passed over.
    // The same goes for a name above the first heading, which comes with an empty section.
    parse.problem("[" + std::string(section_text) + "] " + key_text + ": no such setting");
  }
  return parse.problems.size() == problems_before ? 1 : 0;
}

}  // namespace

std::string settingLine(std::string_view name, std::string_view value) {
  std::string line(name);
  // The key ';' for button a gives 'a =;', which reads back as ';'. Written 'a = ;' it would read
  // back as an empty value.
  line += value.starts_with(';') ? " =" : " = ";
  line += value;
  return line;
}

const char* scalingName(Scaling scaling) {
  return scaling == Scaling::kInteger ? "integer" : "sharp";
}

std::optional<Scaling> scalingFromName(const std::string& name) {
  if (name == "sharp") return Scaling::kSharp;
  if (name == "integer") return Scaling::kInteger;
  return std::nullopt;
}

// The whole text must be the number: '33 ', '33.5', '+33' and an empty text give nothing, and so
// does a number too large for an int. A minus sign is taken, so '-20' passes when low allows it.
std::optional<int> settingNumber(const std::string& text, int low, int high) {
  int value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (begin != end && *begin == '+') return std::nullopt;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || stop != end || value < low || value > high) return std::nullopt;
  return value;
}

std::optional<bool> settingTruth(const std::string& text) {
  const std::string word = lowerCase(text);
  if (word == "yes" || word == "true" || word == "on" || word == "1") return true;
  if (word == "no" || word == "false" || word == "off" || word == "0") return false;
  return std::nullopt;
}

SettingsRead parsePortSettings(const std::string& text, const std::string& name) {
  Parse parse;
  parse.text = text;
  parse.name = name;
  // Zero means no error, a positive result is the first bad line, and a negative one means the
  // parse itself failed.
  const int first_error = ini_parse_stream(&readLine, &parse, &handleValue, &parse);
  SettingsRead read;
  read.found = true;
  read.problems = std::move(parse.problems);
  // Lines refused by readLine or handleValue already have their message. What is left is inih's
  // own refusal, such as '[window' without its closing bracket.
  if (first_error > 0 && std::find(parse.problem_lines.begin(), parse.problem_lines.end(),
                                   first_error) == parse.problem_lines.end()) {
    read.problems.insert(read.problems.begin(), name + " line " + std::to_string(first_error) +
                                                    ": not a [section] or a 'name = value' line");
  } else if (first_error < 0) {
    read.problems.push_back(name + ": cannot be read");
  }
  // C strings end at a zero byte, so the rest of such a line would drop out without a word.
  if (text.find('\0') != std::string::npos) {
    read.problems.push_back(name + ": holds a zero byte, not text");
  }
  if (read.problems.empty()) read.settings = parse.settings;
  return read;
}

namespace {

// The file's text, or the problem that keeps it from being read.
std::optional<std::string> settingsText(const fs::path& file, std::string& problem) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) {
    problem = file.string() + ": not a file";
    return std::nullopt;
  }
  if (fs::file_size(file, error) > kMaxSettingsFileBytes) {
    problem = file.string() + ": larger than " + std::to_string(kMaxSettingsFileBytes / 1024) +
              " KiB, not a settings file";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  // One byte more than the limit is asked for, so a file that grew after the size check is
  // noticed: 65536 bytes still reach the end of the file, while 65537 fill the buffer without
  // reaching it.
  std::string text(kMaxSettingsFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad() || !in.eof() || static_cast<std::uintmax_t>(in.gcount()) > kMaxSettingsFileBytes) {
    problem = file.string() + ": cannot be read";
    return std::nullopt;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

}  // namespace

SettingsRead readPortSettings(const fs::path& file) {
  std::error_code error;
  // found stays false and there are no problems, which lets the first save make the file.
  if (!fs::exists(file, error)) return SettingsRead{};
  std::string problem;
  const std::optional<std::string> text = settingsText(file, problem);
  if (!text) {
    SettingsRead read;
    // A file that is there but cannot be read carries a problem, so the save at the end leaves it
    // alone.
    read.found = true;
    read.problems.push_back(problem);
    return read;
  }
  return parsePortSettings(*text, file.string());
}

std::string formatPortSettings(const PortSettings& s) {
  std::ostringstream out;
  // The ranges in these comments are plain text and have to follow the limits that handleValue
  // checks.
  out << "# Settings of the Zelvoria window programs. Every value can also be\n"
         "# given on the command line for one run (zelvoria --help).\n"
         "[window]\n"
         "# size in window units, 320-16384\n"
      << "width = " << s.width << "\n"
      << "height = " << s.height << "\n"
      << "# place of the top left corner; centred when left out\n";
  // Left out rather than written empty. The reader starts with no place set, so a missing line
  // reads back as centred.
  if (s.x) out << "x = " << *s.x << "\n";
  if (s.y) out << "y = " << *s.y << "\n";
  out << "fullscreen = " << (s.fullscreen ? "yes" : "no") << "\n"
      << "# sharp: 4:3 filling the window; integer: whole factors, with bars\n"
      << "scaling = " << scalingName(s.scaling) << "\n"
      << "\n[sound]\n"
      << "# 0-100\n"
      << "volume = " << s.volume << "\n"
      << "mute = " << (s.mute ? "yes" : "no") << "\n"
      << "\n[machine]\n"
      << "# processor rating the programs measure, 17-40 MHz\n"
      << "mhz = " << s.mhz << "\n";
  if (!s.gamepad.empty()) {
    out << "\n[gamepad]\n"
        << "# button = key, as the runner's scripts name keys, or none\n";
    // settingLine rather than a plain join, since the key may be ';'.
    for (const auto& [button, key] : s.gamepad) out << settingLine(button, key) << "\n";
  }
  return out.str();
}

void writePortSettings(const fs::path& file, const PortSettings& from, const PortSettings& to) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  // Still clear when the path has no folder part or the folder is already there.
  if (error) {
    throw std::runtime_error("cannot make " + file.parent_path().string() + ": " + error.message());
  }
  const fs::path target = linkTarget(file);
  if (!fs::exists(target, error)) {
    // Given the path and not the target, since replaceFileDurably follows the links itself and
    // names this path in its errors.
    replaceFileDurably(file, formatPortSettings(to));
    return;
  }
  std::string problem;
  const std::optional<std::string> text = settingsText(target, problem);
  if (!text) throw std::runtime_error(problem);
  // The file may have been edited while the window was open. It is checked as it stands now, and
  // the new values go into that text, not into what was read at the start.
  const SettingsRead now = parsePortSettings(*text, file.string());
  if (!now.problems.empty()) throw std::runtime_error(now.problems.front());
  replaceFileDurably(file, updateSettingsText(*text, from, to));
}

}  // namespace zelvoria
