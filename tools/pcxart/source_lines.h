// Reads a picture source into numbered lines and splits them into words;
// every complaint names the file and line so a typo is quick to find.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvoria::pcxart {

class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SourceLine {
  int number = 0;  // 1-based
  std::string text;
};

struct SourceText {
  std::filesystem::path path;
  std::vector<SourceLine> lines;

  // "path:line: message", thrown as a SourceError.
  [[noreturn]] void Fail(int line_number, const std::string& message) const;
};

// The whole file, with line ends (LF or CRLF) removed.
SourceText ReadSourceText(const std::filesystem::path& path);

// True for an empty line or one whose first non-blank character is '#'.
bool IsBlankOrComment(const std::string& text);

// Blank-separated words of a line.
std::vector<std::string> SplitWords(const std::string& text);

}  // namespace zelvoria::pcxart
