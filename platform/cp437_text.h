// Typed text from a host (UTF-8) turned into the characters of the PC's
// code page 437, which is what the keyboard buffer holds.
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

// The code point the screen shows for character `c`: the symbols of 01h-1Fh
// and 7Fh, ASCII, the upper half; 0 for character 0.
char32_t codePointOfCp437(unsigned char c);

// UTF-8 of one code point.
void appendUtf8(std::string& out, char32_t code_point);

// The printable characters of `utf8` in code page 437; the others are dropped.
std::vector<unsigned char> utf8ToCp437(std::string_view utf8);

}  // namespace zelvoria
