// Builds the three ROM glyph tables (8x8, 8x14, 8x16, code page 437) from the
// console fonts and writes them as a C++ source, after checking each table's
// CRC-32 against the expected value; any difference fails the build.
//
//   glyph_converter FONT_DIR OUTPUT.cpp CRC_8X8 CRC_8X14 CRC_8X16   (CRCs in hex)
//
// The cp865 fonts carry the IBM glyphs at every code except 155, 157 and 175,
// where they show the Nordic letters; the IBM cent sign, yen sign and right
// guillemet are taken from the cp850 fonts of the same size.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "crc32.h"
#include "glyph_source_writer.h"
#include "psf_font.h"

namespace zelvoria {

namespace {

struct GlyphPatch {
  int ibm_code = 0;    // code in the IBM set
  int cp850_code = 0;  // code of the same glyph in the cp850 font
};

constexpr std::array<GlyphPatch, 3> kPatches{{
    {155, 189},  // cent sign
    {157, 190},  // yen sign
    {175, 175},  // right guillemet
}};

struct TableJob {
  std::string_view function_name;
  int height = 0;
  uint32_t expected_crc = 0;
  std::vector<uint8_t> glyphs;
};

bool loadFont(const std::filesystem::path& dir, const std::string& codepage, int height,
              PsfFont& font) {
  const auto path = dir / (codepage + "-8x" + std::to_string(height) + ".psf.gz");
  std::string error;
  if (!readPsfFont(path, font, error)) {
    std::cerr << "glyph_converter: " << error << "\n";
    return false;
  }
  if (font.height != height) {
    std::cerr << "glyph_converter: " << path.string() << ": glyphs are " << font.height
              << " lines high, expected " << height << "\n";
    return false;
  }
  return true;
}

bool buildTable(const std::filesystem::path& dir, TableJob& job) {
  PsfFont base;
  PsfFont donor;
  if (!loadFont(dir, "cp865", job.height, base) || !loadFont(dir, "cp850", job.height, donor)) {
    return false;
  }
  const size_t h = static_cast<size_t>(job.height);
  job.glyphs = base.glyphs;
  for (const GlyphPatch& patch : kPatches) {
    const auto from = donor.glyphs.begin() + static_cast<long>(patch.cp850_code * h);
    std::copy(from, from + static_cast<long>(h),
              job.glyphs.begin() + static_cast<long>(patch.ibm_code * h));
  }
  const uint32_t crc = crc32(job.glyphs);
  if (crc != job.expected_crc) {
    char line[128];
    std::snprintf(line, sizeof line, "8x%d table has CRC-32 %08X, expected %08X", job.height, crc,
                  job.expected_crc);
    std::cerr << "glyph_converter: " << line << "\n";
    return false;
  }
  return true;
}

bool parseCrc(const char* text, uint32_t& crc) {
  try {
    size_t used = 0;
    const unsigned long value = std::stoul(text, &used, 16);
    if (text[used] != '\0' || value > 0xFFFFFFFFul) return false;
    crc = static_cast<uint32_t>(value);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

int run(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: glyph_converter FONT_DIR OUTPUT.cpp CRC_8X8 CRC_8X14 CRC_8X16\n";
    return 2;
  }
  const std::filesystem::path font_dir = argv[1];
  const std::filesystem::path output = argv[2];
  // A failed run leaves no output behind, so a stale table can never be built.
  std::error_code ignored;
  std::filesystem::remove(output, ignored);

  std::array<TableJob, 3> jobs{
      {{"glyphs8x8", 8, 0, {}}, {"glyphs8x14", 14, 0, {}}, {"glyphs8x16", 16, 0, {}}}};
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (!parseCrc(argv[3 + i], jobs[i].expected_crc)) {
      std::cerr << "glyph_converter: bad CRC-32 '" << argv[3 + i] << "'\n";
      return 2;
    }
  }
  bool ok = true;
  for (TableJob& job : jobs) ok = buildTable(font_dir, job) && ok;
  if (!ok) return 1;

  std::vector<GlyphTable> tables;
  for (const TableJob& job : jobs) tables.push_back({job.function_name, job.height, job.glyphs});
  const std::filesystem::path partial = output.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary);
    writeGlyphSource(out, tables);
    if (!out) {
      std::cerr << "glyph_converter: cannot write " << partial.string() << "\n";
      return 1;
    }
  }
  std::error_code renamed;
  std::filesystem::rename(partial, output, renamed);
  if (renamed) {
    std::cerr << "glyph_converter: cannot write " << output.string() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

}  // namespace zelvoria

int main(int argc, char** argv) {
  return zelvoria::run(argc, argv);
}
