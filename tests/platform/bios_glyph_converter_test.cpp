// The build-time glyph converter: it must reproduce the linked tables from
// fonts that hold them, take the three replaced glyphs from the right codes
// of the second font, and refuse (non-zero exit, no output) any font or
// checksum that does not give exactly the expected tables.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/video/glyph_sets.h"

namespace zelvoria {
namespace {

namespace fs = std::filesystem;

const fs::path kConverter = fs::path(ZELVORIA_BINARY_DIR) / "tools/glyphs/glyph_converter";
const fs::path kBuiltSource = fs::path(ZELVORIA_BINARY_DIR) / "tools/glyphs/glyph_sets_data.cpp";
constexpr std::array<int, 3> kHeights{8, 14, 16};

uint32_t crc32Of(std::span<const uint8_t> bytes) {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::span<const uint8_t> linkedTable(int height) {
  return height == 8 ? glyphs8x8() : height == 14 ? glyphs8x14() : glyphs8x16();
}

std::string hex(uint32_t v) {
  std::ostringstream out;
  out << std::hex << v;
  return out.str();
}

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A console font as the converter reads it: header 36h 04h, mode, height,
// then the glyphs. Written uncompressed, which the reader accepts as well.
void writeFont(const fs::path& path, int height, const std::vector<uint8_t>& glyphs,
               uint8_t magic = 0x36) {
  std::ofstream out(path, std::ios::binary);
  const uint8_t header[4] = {magic, 0x04, 0x00, static_cast<uint8_t>(height)};
  out.write(reinterpret_cast<const char*>(header), 4);
  out.write(reinterpret_cast<const char*>(glyphs.data()), static_cast<long>(glyphs.size()));
}

void copyGlyph(std::span<const uint8_t> from, int from_code, std::vector<uint8_t>& to, int to_code,
               int height) {
  for (int line = 0; line < height; ++line)
    to[to_code * height + line] = from[from_code * height + line];
}

class GlyphConverter : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("glyph_converter_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    writeFonts();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Fonts that hold exactly the linked tables, and a stale earlier result,
  // which a failed run must remove.
  void writeFonts() {
    crcs_.clear();
    for (int height : kHeights) {
      const auto ibm = linkedTable(height);
      // First font: the IBM table with stand-ins at the three replaced codes.
      std::vector<uint8_t> base(ibm.begin(), ibm.end());
      for (int code : {155, 157, 175}) {
        for (int line = 0; line < height; ++line) base[code * height + line] = 0xAA;
      }
      // Second font: noise except the IBM glyphs at the codes they come from.
      std::vector<uint8_t> donor(ibm.size(), 0x55);
      copyGlyph(ibm, 155, donor, 189, height);
      copyGlyph(ibm, 157, donor, 190, height);
      copyGlyph(ibm, 175, donor, 175, height);
      base_[height] = base;
      donor_[height] = donor;
      writeFont(fontPath("cp865", height), height, base);
      writeFont(fontPath("cp850", height), height, donor);
      crcs_.push_back(hex(crc32Of(ibm)));
    }
    std::ofstream(output()) << "stale";
  }

  fs::path fontPath(const std::string& codepage, int height) const {
    return dir_ / (codepage + "-8x" + std::to_string(height) + ".psf.gz");
  }
  fs::path output() const { return dir_ / "out.cpp"; }

  // Runs the converter; its error text lands in `errors_`.
  int run(const std::vector<std::string>& crcs) {
    std::string command =
        "'" + kConverter.string() + "' '" + dir_.string() + "' '" + output().string() + "'";
    for (const std::string& crc : crcs) command += " " + crc;
    command += " 2> '" + (dir_ / "errors.txt").string() + "'";
    const int status = std::system(command.c_str());
    errors_ = readText(dir_ / "errors.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
  std::map<int, std::vector<uint8_t>> base_;
  std::map<int, std::vector<uint8_t>> donor_;
  std::vector<std::string> crcs_;
  std::string errors_;
};

TEST_F(GlyphConverter, RebuildsTheLinkedTablesExactly) {
  ASSERT_EQ(run(crcs_), 0) << errors_;
  EXPECT_EQ(errors_, "");
  const std::string generated = readText(output());
  EXPECT_EQ(generated, readText(kBuiltSource));
  EXPECT_NE(generated.find("std::span<const uint8_t> glyphs8x14()"), std::string::npos);
}

TEST_F(GlyphConverter, DamagedFontsFailTheConversion) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    const char* message;
  };
  const Case cases[] = {
      {"one bit of 'A'",
       [this] {
         base_[14]['A' * 14 + 5] ^= 0x01;
         writeFont(fontPath("cp865", 14), 14, base_[14]);
       },
       "8x14 table has CRC-32"},
      {"replacement taken from the wrong code",
       [this] {
         // The cent sign at 155 of the second font, not at 189 where it belongs.
         copyGlyph(glyphs8x16(), 155, donor_[16], 155, 16);
         for (int line = 0; line < 16; ++line) donor_[16][189 * 16 + line] = 0x55;
         writeFont(fontPath("cp850", 16), 16, donor_[16]);
       },
       "8x16 table has CRC-32"},
      {"not a console font", [this] { writeFont(fontPath("cp865", 8), 8, base_[8], 0x72); },
       "not a version 1 console font"},
      {"16-line glyphs in the 14-line file",
       [this] { writeFont(fontPath("cp865", 14), 16, base_[16]); },
       "glyphs are 16 lines high, expected 14"},
      {"last glyph cut short",
       [this] {
         std::vector<uint8_t> cut(donor_[8].begin(), donor_[8].end() - 8);
         writeFont(fontPath("cp850", 8), 8, cut);
       },
       "cut short"},
      {"missing font", [this] { fs::remove(fontPath("cp865", 16)); }, "cannot be read"},
  };
  for (const Case& c : cases) {
    writeFonts();
    c.damage();
    EXPECT_EQ(run(crcs_), 1) << c.what;
    EXPECT_NE(errors_.find(c.message), std::string::npos) << c.what << ": " << errors_;
    EXPECT_FALSE(fs::exists(output())) << c.what;
  }
}

TEST_F(GlyphConverter, WrongExpectedChecksumFailsEachTable) {
  for (size_t table = 0; table < crcs_.size(); ++table) {
    std::vector<std::string> crcs = crcs_;
    crcs[table] = hex(static_cast<uint32_t>(std::stoul(crcs[table], nullptr, 16) ^ 1u));
    std::ofstream(output()) << "stale";
    EXPECT_EQ(run(crcs), 1) << "table " << table;
    const std::string expected_text = "8x" + std::to_string(kHeights[table]) + " table has CRC-32";
    EXPECT_NE(errors_.find(expected_text), std::string::npos) << errors_;
    EXPECT_FALSE(fs::exists(output()));
  }
}

TEST_F(GlyphConverter, RejectsMalformedArguments) {
  EXPECT_EQ(run({crcs_[0], "not-hex", crcs_[2]}), 2);
  EXPECT_NE(errors_.find("bad CRC-32"), std::string::npos) << errors_;
  EXPECT_EQ(run({crcs_[0], crcs_[1]}), 2);
  EXPECT_NE(errors_.find("usage"), std::string::npos) << errors_;
}

}  // namespace
}  // namespace zelvoria
