#include "platform/command/redirection.h"

#include "platform/command/command_text.h"

namespace zelvoria {

namespace {

bool EndsName(char c) {
  return command_text::isBlank(c) || c == '<' || c == '>' || c == '|';
}

std::string DeviceWord(std::string_view name) {
  std::string word = command_text::upper(command_text::lastPart(name));
  if (!word.empty() && word.back() == ':') word.pop_back();
  const std::size_t dot = word.find('.');
  if (dot != std::string::npos) word.resize(dot);
  return word;
}

}  // namespace

Redirection SplitRedirection(std::string_view line) {
  Redirection out;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == '|') {
      out.piped_to = std::string(command_text::trimLeft(line.substr(i + 1)));
      break;
    }
    if (c != '>' && c != '<') {
      out.command += c;
      ++i;
      continue;
    }
    bool append = false;
    ++i;
    if (c == '>' && i < line.size() && line[i] == '>') {
      append = true;
      ++i;
    }
    while (i < line.size() && command_text::isBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !EndsName(line[i])) ++i;
    const std::string name(line.substr(start, i - start));
    if (name.empty()) out.missing_name = true;
    if (c == '>') {
      out.output = name;
      out.append = append;
    } else {
      out.input = name;
    }
  }
  // Blanks before a ">" stay: "ECHO hi > F" writes "hi " as DOS does.
  return out;
}

bool IsNullDevice(std::string_view name) {
  return DeviceWord(name) == "NUL";
}

bool IsConsoleDevice(std::string_view name) {
  return DeviceWord(name) == "CON";
}

}  // namespace zelvoria
