#include "psf_font.h"

#include <zlib.h>

#include <array>

namespace zelvoria {

namespace {

constexpr uint8_t kMagic0 = 0x36;
constexpr uint8_t kMagic1 = 0x04;
constexpr size_t kHeaderBytes = 4;
constexpr size_t kGlyphCount = 256;

// The whole (decompressed) file, or false when it cannot be opened or read.
bool readAll(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::array<uint8_t, 4096> chunk{};
  bool ok = true;
  for (;;) {
    int got = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()));
    if (got < 0) {
      ok = false;
      break;
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
  }
  gzclose(file);
  return ok;
}

}  // namespace

bool readPsfFont(const std::filesystem::path& path, PsfFont& font, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!readAll(path, bytes)) {
    error = path.string() + ": cannot be read";
    return false;
  }
  if (bytes.size() < kHeaderBytes || bytes[0] != kMagic0 || bytes[1] != kMagic1) {
    error = path.string() + ": not a version 1 console font";
    return false;
  }
  const int height = bytes[3];
  const size_t glyph_bytes = kGlyphCount * static_cast<size_t>(height);
  if (height == 0 || bytes.size() < kHeaderBytes + glyph_bytes) {
    error = path.string() + ": glyph data is missing or cut short";
    return false;
  }
  // A 512-glyph font (mode bit 0) keeps the 256 we want first, so the mode
  // byte only changes how much data follows.
  font.height = height;
  font.glyphs.assign(bytes.begin() + kHeaderBytes, bytes.begin() + kHeaderBytes + glyph_bytes);
  return true;
}

}  // namespace zelvoria
