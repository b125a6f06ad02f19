// The UTF-8 text of iCalendar files turned into the calendar's code page
// 437 bytes (the other way is cp437ToUtf8 of platform/cp437_text.h).
#pragma once

#include <string>
#include <string_view>

namespace zelvoria {

struct Cp437Text {
  std::string bytes;
  int replaced = 0;  // characters that became "?"
};

// A character the code page has (glyph pictures of 01h-1Fh and 7Fh
// included) becomes its byte; a tab a space; other control characters go.
// Anything else is spelt in the code page's letters where the C.UTF-8
// locale knows a spelling ("č" c, "€" EUR, "—" --), else it becomes "?".
Cp437Text Cp437FromUtf8(std::string_view utf8);

}  // namespace zelvoria
