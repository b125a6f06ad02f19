#include "platform/command/command_text.h"

#include <algorithm>
#include <cctype>

#include "platform/dos/dos_error.h"

namespace zelvoria::command_text {

std::string upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

bool sameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && upper(a) == upper(b);
}

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

bool isSeparator(char c) {
  return isBlank(c) || c == ',' || c == ';' || c == '=';
}

std::string_view trimLeft(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view trimRight(std::string_view text) {
  while (!text.empty() && (isBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string_view trim(std::string_view text) {
  return trimRight(trimLeft(text));
}

std::vector<std::string> parameters(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isSeparator(text[i])) ++i;
    const std::size_t start = i;
    if (i < text.size() && text[i] == '/') ++i;
    while (i < text.size() && !isSeparator(text[i]) && text[i] != '/') ++i;
    if (i > start) out.emplace_back(text.substr(start, i - start));
  }
  return out;
}

std::vector<std::string> takeSwitches(std::vector<std::string>& params) {
  std::vector<std::string> switches;
  std::erase_if(params, [&](const std::string& p) {
    if (p.empty() || p[0] != '/') return false;
    switches.push_back(upper(p));
    return true;
  });
  return switches;
}

CommandWord splitCommand(std::string_view line) {
  std::size_t end = 0;
  while (end < line.size() && !isSeparator(line[end]) && line[end] != '/' && line[end] != '+') {
    ++end;
  }
  const std::string word = upper(line.substr(0, end));
  for (std::string_view name :
       {"CHDIR", "CD", "MKDIR", "MD", "RMDIR", "RD", "ECHO", "DIR", "CLS", "TYPE", "VER", "VOL"}) {
    if (word.size() > name.size() && word.starts_with(name)) {
      const char next = word[name.size()];
      if (next == '\\' || next == '.' || next == '/' || next == '+' || next == '[' || next == ']') {
        return {std::string(name), std::string(line.substr(0, name.size())),
                line.substr(name.size())};
      }
    }
  }
  return {word, std::string(line.substr(0, end)), line.substr(end)};
}

bool isDriveWord(std::string_view word) {
  return word.size() == 2 && word[1] == ':' && std::isalpha(static_cast<unsigned char>(word[0]));
}

std::string_view folderPart(std::string_view name) {
  const std::size_t cut = name.find_last_of("\\/:");
  return cut == std::string_view::npos ? std::string_view{} : name.substr(0, cut + 1);
}

std::string_view lastPart(std::string_view name) {
  return name.substr(folderPart(name).size());
}

std::string joinPath(std::string_view folder, std::string_view name) {
  std::string out(folder);
  if (!out.empty() && out.back() != '\\' && out.back() != '/' && out.back() != ':') out += '\\';
  out += name;
  return out;
}

bool isDiskError(int code) {
  return code >= dos_error::kWriteProtected && code <= dos_error::kGeneralFailure;
}

std::string messageFor(int code, std::string_view name) {
  const char drive = name.size() >= 2 && name[1] == ':'
                         ? static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])))
                         : 'C';
  switch (code) {
    case dos_error::kPathNotFound:
      return "Path not found";
    case dos_error::kAccessDenied:
      return "Access denied";
    case dos_error::kInvalidDrive:
      return "Invalid drive specification";
    case dos_error::kWriteProtected:
      return std::string("Write protect error writing drive ") + drive;
    case dos_error::kDriveNotReady:
      return std::string("Not ready reading drive ") + drive;
    default:
      return code > dos_error::kNoMoreFiles && code <= dos_error::kGeneralFailure
                 ? std::string("General failure reading drive ") + drive
                 : "File not found";
  }
}

}  // namespace zelvoria::command_text
