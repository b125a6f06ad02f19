// The calendar's text (code page 437 bytes, as its files hold them) to and
// from the UTF-8 of iCalendar files.
#pragma once

#include <string>
#include <string_view>

namespace zelvoria {

// Every byte as the character its glyph shows, so the pictures of 01h-1Fh
// come out as the symbols a user saw on the screen.
std::string Utf8FromCp437(std::string_view bytes);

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
