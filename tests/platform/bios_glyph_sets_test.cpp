// The ROM glyph tables: sizes, known glyphs, and the three codes whose IBM
// glyphs replace the Nordic letters of the source font.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/video/glyph_sets.h"

namespace zelvoria {
namespace {

struct GlyphSet {
  const char* name;
  std::span<const uint8_t> (*table)();
  int height;
};

const GlyphSet kSets[] = {
    {"8x8", glyphs8x8, 8},
    {"8x14", glyphs8x14, 14},
    {"8x16", glyphs8x16, 16},
};

std::vector<uint8_t> glyphRows(const GlyphSet& set, int code) {
  const auto table = set.table();
  const auto first = table.begin() + code * set.height;
  return {first, first + set.height};
}

// One line per glyph row, '#' for a set bit, leftmost pixel first.
std::string art(const GlyphSet& set, int code) {
  std::string out;
  for (uint8_t row : glyphRows(set, code)) {
    for (int bit = 7; bit >= 0; --bit) out += (row >> bit) & 1 ? '#' : '.';
    out += '\n';
  }
  return out;
}

TEST(GlyphSets, EachTableHolds256GlyphsOfItsHeight) {
  for (const GlyphSet& set : kSets) {
    EXPECT_EQ(set.table().size(), 256u * set.height) << set.name;
  }
}

TEST(GlyphSets, BlankAndSolidGlyphs) {
  for (const GlyphSet& set : kSets) {
    const std::vector<uint8_t> blank(set.height, 0x00);
    const std::vector<uint8_t> solid(set.height, 0xFF);
    const std::vector<uint8_t> vertical_bar(set.height, 0x18);
    EXPECT_EQ(glyphRows(set, 0), blank) << set.name;
    EXPECT_EQ(glyphRows(set, ' '), blank) << set.name;
    EXPECT_EQ(glyphRows(set, 219), solid) << set.name;         // full block
    EXPECT_EQ(glyphRows(set, 179), vertical_bar) << set.name;  // box-drawing line
  }
}

struct KnownGlyph {
  int set;  // index into kSets
  int code;
  std::vector<uint8_t> rows;
};

TEST(GlyphSets, KnownGlyphRows) {
  const KnownGlyph cases[] = {
      {0, 'A', {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}},
      {1,
       'A',
       {0x00, 0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00, 0x00}},
      {2,
       'A',
       {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00,
        0x00}},
      {0, 1, {0x7E, 0x81, 0xA5, 0x81, 0xBD, 0x99, 0x81, 0x7E}},  // smiley
      {2,
       1,
       {0x00, 0x00, 0x7E, 0x81, 0xA5, 0x81, 0x81, 0xBD, 0x99, 0x81, 0x81, 0x7E, 0x00, 0x00, 0x00,
        0x00}},
      {0, 155, {0x18, 0x18, 0x7E, 0xC0, 0xC0, 0x7E, 0x18, 0x18}},  // cent
      {0, 157, {0x66, 0x66, 0x3C, 0x7E, 0x18, 0x7E, 0x18, 0x18}},  // yen
      {0, 175, {0x00, 0xCC, 0x66, 0x33, 0x66, 0xCC, 0x00, 0x00}},  // right guillemet
      {2,
       155,
       {0x00, 0x00, 0x18, 0x18, 0x7C, 0xC6, 0xC0, 0xC0, 0xC6, 0x7C, 0x18, 0x18, 0x00, 0x00, 0x00,
        0x00}},
      {2,
       157,
       {0x00, 0x00, 0x00, 0x66, 0x66, 0x3C, 0x18, 0x7E, 0x18, 0x7E, 0x18, 0x18, 0x00, 0x00, 0x00,
        0x00}},
      {2,
       175,
       {0x00, 0x00, 0x00, 0x00, 0x00, 0xD8, 0x6C, 0x36, 0x6C, 0xD8, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00}},
  };
  for (const KnownGlyph& c : cases) {
    EXPECT_EQ(glyphRows(kSets[c.set], c.code), c.rows) << kSets[c.set].name << " code " << c.code;
  }
}

// The Nordic glyphs the source font has at the three replaced codes (o with
// stroke, O with stroke, currency sign); none may survive.
TEST(GlyphSets, ReplacedCodesNoLongerShowTheNordicGlyphs) {
  const KnownGlyph nordic[] = {
      {0, 155, {0x00, 0x02, 0x7C, 0xCE, 0xD6, 0xE6, 0x7C, 0x80}},
      {0, 157, {0x3A, 0x6C, 0xCE, 0xD6, 0xE6, 0x6C, 0xB8, 0x00}},
      {0, 175, {0x00, 0xC6, 0x7C, 0xC6, 0xC6, 0x7C, 0xC6, 0x00}},
      {1,
       155,
       {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7C, 0xCE, 0xDE, 0xF6, 0xE6, 0x7C, 0x00, 0x00}},
      {1,
       157,
       {0x00, 0x00, 0x04, 0x7C, 0xCE, 0xCE, 0xD6, 0xD6, 0xD6, 0xE6, 0xE6, 0x7C, 0x40, 0x00}},
      {1,
       175,
       {0x00, 0x00, 0x00, 0x00, 0x00, 0xC6, 0x7C, 0xC6, 0xC6, 0xC6, 0x7C, 0xC6, 0x00, 0x00}},
      {2,
       155,
       {0x00, 0x00, 0x00, 0x00, 0x00, 0x7C, 0xC6, 0xCE, 0xD6, 0xE6, 0xC6, 0x7C, 0x00, 0x00, 0x00,
        0x00}},
  };
  for (const KnownGlyph& c : nordic) {
    EXPECT_NE(glyphRows(kSets[c.set], c.code), c.rows) << kSets[c.set].name << " code " << c.code;
  }
}

// The 8x14 set as it looks on screen.
TEST(GlyphSets, EightByFourteenPictures) {
  const GlyphSet& set = kSets[1];
  EXPECT_EQ(art(set, 1),
            "........\n"
            "........\n"
            "........\n"
            ".######.\n"
            "#......#\n"
            "#.#..#.#\n"
            "#......#\n"
            "#......#\n"
            "#.####.#\n"
            "#..##..#\n"
            "#......#\n"
            ".######.\n"
            "........\n"
            "........\n");
  EXPECT_EQ(art(set, 155),
            "........\n"
            "........\n"
            "...##...\n"
            "...##...\n"
            ".#####..\n"
            "##...##.\n"
            "##......\n"
            "##......\n"
            "##...##.\n"
            ".#####..\n"
            "...##...\n"
            "...##...\n"
            "........\n"
            "........\n");
  EXPECT_EQ(art(set, 157),
            "........\n"
            "........\n"
            "........\n"
            ".##..##.\n"
            ".##..##.\n"
            "..####..\n"
            "...##...\n"
            ".######.\n"
            "...##...\n"
            ".######.\n"
            "...##...\n"
            "...##...\n"
            "........\n"
            "........\n");
  EXPECT_EQ(art(set, 175),
            "........\n"
            "........\n"
            "........\n"
            "........\n"
            "........\n"
            "##.##...\n"
            ".##.##..\n"
            "..##.##.\n"
            ".##.##..\n"
            "##.##...\n"
            "........\n"
            "........\n"
            "........\n"
            "........\n");
}

}  // namespace
}  // namespace zelvoria
