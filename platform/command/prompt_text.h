// The prompt as PROMPT's "$" codes make it: $P folder, $G >, $L <, $B |,
// $Q =, $N drive, $D date, $T time, $V version, $$ $, $_ a new line,
// $E Esc, $H a backspace. Other characters stand for themselves; an unknown
// code gives nothing.
#pragma once

#include <string>
#include <string_view>

namespace zelvoria {

inline constexpr std::string_view kDosVersionText = "Zelvoria DOS Version 6.00";

struct PromptFacts {
  char drive = 'C';
  std::string folder;  // "C:\GAMES"
  std::string date;    // "Thu 12-31-2026"
  std::string time;    // "15:07:27.00"
};

std::string ExpandPrompt(std::string_view codes, const PromptFacts& facts);

}  // namespace zelvoria
