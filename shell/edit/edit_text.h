// Upper case for the editor's texts: file names and the letters that Find
// matches in either case (ASCII letters only, as DOS does).
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace zelvoria {

inline char UpperByte(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

inline std::string UpperText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperByte(c);
  return out;
}

}  // namespace zelvoria
