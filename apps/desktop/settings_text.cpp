#include "apps/desktop/settings_text.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

namespace zelvoria {
namespace {

struct Change {
  const char* section;
  std::string key;
  std::string value;
  bool remove = false;  // its lines go
};

std::string placeText(const std::optional<int>& place) {
  return place ? std::to_string(*place) : "centred";
}

std::vector<Change> changesBetween(const PortSettings& from, const PortSettings& to) {
  std::vector<Change> changes;
  const auto add = [&](bool differs, const char* section, const char* key, std::string value) {
    if (differs) changes.push_back({section, key, std::move(value)});
  };
  const auto truth = [](bool value) { return std::string(value ? "yes" : "no"); };
  add(from.width != to.width, "window", "width", std::to_string(to.width));
  add(from.height != to.height, "window", "height", std::to_string(to.height));
  add(from.x != to.x, "window", "x", placeText(to.x));
  add(from.y != to.y, "window", "y", placeText(to.y));
  add(from.fullscreen != to.fullscreen, "window", "fullscreen", truth(to.fullscreen));
  add(from.scaling != to.scaling, "window", "scaling", scalingName(to.scaling));
  add(from.volume != to.volume, "sound", "volume", std::to_string(to.volume));
  add(from.mute != to.mute, "sound", "mute", truth(to.mute));
  add(from.mhz != to.mhz, "machine", "mhz", std::to_string(to.mhz));
  for (const auto& [button, key] : to.gamepad) {
    const auto was = from.gamepad.find(button);
    if (was == from.gamepad.end() || was->second != key) {
      changes.push_back({"gamepad", button, key});
    }
  }
  // A button `to` leaves out has its default key again: its lines go.
  for (const auto& [button, key] : from.gamepad) {
    if (!to.gamepad.contains(button)) changes.push_back({"gamepad", button, {}, true});
  }
  return changes;
}

// Blanks as the reader takes them (a lone carriage return is one).
bool isBlank(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string lowerTrimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// One line of the file without its line end, and what it is.
struct Line {
  std::string text;
  std::string section;      // the section it lies in (lower case)
  std::string key;          // for a value line, its name (lower case)
  std::size_t value_begin;  // where its value starts and ends in `text`
  std::size_t value_end;
};

Line readLine(std::string text, const std::string& section) {
  Line line{std::move(text), section, {}, 0, 0};
  const std::string trimmed = lowerTrimmed(line.text);
  if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') return line;
  if (trimmed[0] == '[') {
    const std::size_t close = trimmed.find(']');
    // The name as the reader takes it: blanks inside the brackets count.
    if (close != std::string::npos) line.section = trimmed.substr(1, close - 1);
    return line;
  }
  const std::size_t separator = line.text.find_first_of("=:");
  if (separator == std::string::npos) return line;
  line.key = lowerTrimmed(std::string_view(line.text).substr(0, separator));
  std::size_t begin = separator + 1;
  while (begin < line.text.size() && isBlank(line.text[begin])) ++begin;
  // The value ends at an inline comment (";" after a blank) or the line end.
  std::size_t end = line.text.size();
  for (std::size_t i = begin; i < line.text.size(); ++i) {
    if (line.text[i] == ';' && i > begin && isBlank(line.text[i - 1])) {
      end = i;
      break;
    }
  }
  while (end > begin && isBlank(line.text[end - 1])) --end;
  line.value_begin = begin;
  line.value_end = end;
  return line;
}

// True when the first line after `at` that is neither blank nor a comment
// starts with a blank.
bool indentedLineFollows(const std::vector<Line>& lines, std::size_t at) {
  for (std::size_t i = at + 1; i < lines.size(); ++i) {
    const std::string trimmed = lowerTrimmed(lines[i].text);
    if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') continue;
    return isBlank(lines[i].text[0]);
  }
  return false;
}

}  // namespace

std::string updateSettingsText(const std::string& text, const PortSettings& from,
                               const PortSettings& to) {
  const std::vector<Change> changes = changesBetween(from, to);
  if (changes.empty()) return text;
  const bool crlf = text.find("\r\n") != std::string::npos;
  std::vector<Line> lines;
  std::string section;
  // A UTF-8 byte order mark stays in front of the first line.
  const std::size_t start = std::string_view(text).starts_with("\xEF\xBB\xBF") ? 3 : 0;
  for (std::size_t at = start; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(readLine(text.substr(at, end - at), section));
    section = lines.back().section;
    at = end + 1;
  }
  bool appended = false;  // a section was added after the file's last line
  for (const Change& change : changes) {
    if (change.remove) {
      std::erase_if(lines, [&](const Line& line) {
        return line.section == change.section && line.key == change.key;
      });
      continue;
    }
    // The last line that sets it wins, as the reader takes it.
    // Indexes into `lines`; npos for none.
    constexpr std::size_t kNone = std::string::npos;
    std::size_t found = kNone;
    std::size_t section_end = kNone;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].section != change.section) continue;
      if (lines[i].key == change.key) found = i;
      if (!lines[i].key.empty() || lowerTrimmed(lines[i].text).starts_with('[')) section_end = i;
    }
    // A new line would make an indented line after it (past blank lines and
    // comments) read as more of the new value: then the value goes into a
    // section of the same name at the end instead.
    if (section_end != kNone && found == kNone && indentedLineFollows(lines, section_end)) {
      section_end = kNone;
    }
    const std::string setting = settingLine(change.key, change.value);
    if (found != kNone) {
      Line& line = lines[found];
      // The ';' key goes right after the separator, where it is no comment.
      if (change.value.starts_with(';')) {
        while (line.value_begin > 0 && isBlank(line.text[line.value_begin - 1])) {
          line.text.erase(--line.value_begin, 1);
          --line.value_end;
        }
      }
      line.text.replace(line.value_begin, line.value_end - line.value_begin, change.value);
      line.value_end = line.value_begin + change.value.size();
      // A line grown past what the reader takes loses its spacing and
      // comment, so that the file stays readable.
      const std::size_t mark = found == 0 ? start : 0;
      if (line.text.size() + mark > kMaxSettingsLineChars) {
        const bool cr = line.text.ends_with('\r');
        line = readLine(setting + (cr ? "\r" : ""), line.section);
      }
    } else if (section_end != kNone) {
      Line added = readLine(setting + (crlf ? "\r" : ""), change.section);
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(section_end) + 1, added);
    } else {
      if (!lines.empty() && !lowerTrimmed(lines.back().text).empty()) {
        lines.push_back(readLine(crlf ? "\r" : "", lines.back().section));
      }
      lines.push_back(readLine("[" + std::string(change.section) + "]" + (crlf ? "\r" : ""), ""));
      lines.push_back(readLine(setting + (crlf ? "\r" : ""), change.section));
      appended = true;
    }
  }
  std::string out = text.substr(0, start);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += lines[i].text;
    out += '\n';
  }
  // A file without a last line end keeps it so, unless lines were added.
  if (!text.empty() && text.back() != '\n' && !appended && out.ends_with('\n')) out.pop_back();
  return out;
}

}  // namespace zelvoria
