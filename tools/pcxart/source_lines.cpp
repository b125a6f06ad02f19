#include "tools/pcxart/source_lines.h"

#include <fstream>
#include <sstream>

namespace zelvoria::pcxart {

void SourceText::Fail(int line_number, const std::string& message) const {
  throw SourceError(path.string() + ":" + std::to_string(line_number) + ": " + message);
}

SourceText ReadSourceText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path.string() + ": cannot open");
  SourceText source{path, {}};
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    source.lines.push_back({number, text});
  }
  return source;
}

bool IsBlankOrComment(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  return first == std::string::npos || text[first] == '#';
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

}  // namespace zelvoria::pcxart
