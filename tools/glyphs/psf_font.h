// Reads the first 256 glyphs of a version 1 console font (.psf, usually
// gzip-compressed; an uncompressed file is read as it is).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zelvoria {

struct PsfFont {
  int height = 0;               // lines per glyph, one byte per line
  std::vector<uint8_t> glyphs;  // 256 * height bytes, glyph of code c at c * height
};

// Fills `font` or leaves an explanation in `error` and returns false.
bool readPsfFont(const std::filesystem::path& path, PsfFont& font, std::string& error);

}  // namespace zelvoria
