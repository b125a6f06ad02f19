#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/cp437_text.h"

namespace zelvoria {
namespace {

TEST(Utf8Decode, WellFormedSequencesOfEveryLength) {
  EXPECT_EQ(decodeUtf8("A\xC3\xA9\xE2\x96\x91\xF0\x9F\x98\x80"),
            (std::vector<char32_t>{U'A', 0xE9, 0x2591, 0x1F600}));
}

TEST(Utf8Decode, MalformedBytesBecomeOneReplacementEach) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<char32_t> expected;
  };
  const std::vector<Case> cases = {
      {"lone continuation", "\x80x", {0xFFFD, U'x'}},
      {"truncated at end", "a\xE2\x96", {U'a', 0xFFFD, 0xFFFD}},
      {"lead then ASCII", "\xC3x", {0xFFFD, U'x'}},
      {"overlong slash", "\xC0\xAF", {0xFFFD, 0xFFFD}},
      {"overlong three bytes", "\xE0\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD}},
      {"surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.expected) << c.name;
}

TEST(Cp437, KnownCharacters) {
  struct Case {
    char32_t code_point;
    int expected;  // -1: none
  };
  const std::vector<Case> cases = {
      {U' ', 0x20}, {U'~', 0x7E},   {0xC7, 0x80},   {0xFC, 0x81},   {0xE9, 0x82},
      {0xF1, 0xA4}, {0xBD, 0xAB},   {0x2591, 0xB0}, {0x2500, 0xC4}, {0x2588, 0xDB},
      {0xDF, 0xE1}, {0x03C0, 0xE3}, {0xB7, 0xFA},   {0x25A0, 0xFE}, {0xA0, 0xFF},
      {U'\r', -1},  {U'\x1B', -1},  {0x7F, -1},     {0x20AC, -1},   {0x1F600, -1},
  };
  for (const Case& c : cases) {
    const auto got = cp437ForCodePoint(c.code_point);
    if (c.expected < 0) {
      EXPECT_FALSE(got.has_value()) << std::hex << static_cast<unsigned>(c.code_point);
    } else {
      ASSERT_TRUE(got.has_value()) << std::hex << static_cast<unsigned>(c.code_point);
      EXPECT_EQ(*got, c.expected) << std::hex << static_cast<unsigned>(c.code_point);
    }
  }
}

TEST(Cp437, UpperHalfCodePointsAreAllDifferent) {
  // Every byte 80h-FFh must be reachable from exactly one code point; count
  // the distinct bytes the Latin-1 and box-drawing blocks reach.
  std::set<int> reached;
  for (char32_t cp = 0x80; cp < 0x2600; ++cp) {
    if (auto c = cp437ForCodePoint(cp)) reached.insert(*c);
  }
  EXPECT_EQ(reached.size(), 128u);
  EXPECT_EQ(*reached.begin(), 0x80);
  EXPECT_EQ(*reached.rbegin(), 0xFF);
}

TEST(Cp437, TextKeepsOnlyPrintableCharacters) {
  EXPECT_EQ(utf8ToCp437("a\xC3\xBC\x09\xE2\x82\xAC"
                        "b"),
            (std::vector<unsigned char>{'a', 0x81, 'b'}));
}

}  // namespace
}  // namespace zelvoria
