// Typed text from a host (UTF-8) turned into the characters of the PC's
// code page 437, which is what the keyboard buffer holds, and the PC's text
// turned into UTF-8 for a host to show.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvoria {

// The code points of `utf8`; a malformed sequence gives U+FFFD per byte.
std::vector<char32_t> decodeUtf8(std::string_view utf8);

// The code page 437 character of a printable code point: 20h-7Eh for ASCII,
// 80h-FFh for the upper half; nothing for control characters and for code
// points the code page lacks.
std::optional<unsigned char> cp437ForCodePoint(char32_t code_point);

// The code point of the glyph that character `c` shows on the screen: the
// pictures of 01h-1Fh and 7Fh as well (00h shows as a space).
char32_t glyphCodePoint(unsigned char c);

// Every character of `cp437` as the UTF-8 of the glyph it shows.
std::string cp437ToUtf8(std::string_view cp437);
// `code_point` in UTF-8 at the end of `out`.
void appendUtf8(std::string& out, char32_t code_point);

// The printable characters of `utf8` in code page 437; the others are dropped.
std::vector<unsigned char> utf8ToCp437(std::string_view utf8);

}  // namespace zelvoria
