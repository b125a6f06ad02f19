// Numbers in record fields.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "platform/dos/number_text.h"

namespace zelvoria {
namespace {

TEST(DosNumberTextTest, TolerantNumberReadsWhatStartsTheText) {
  struct Case {
    const char* text;
    double value;
  };
  for (Case c : {Case{"  42xyz", 42},   Case{"40000     ", 40000},
                 Case{"", 0},           Case{"-3.5", -3.5},
                 Case{"   1", 1},       Case{"1", 1},
                 Case{"          ", 0}, Case{"abc", 0},
                 Case{"+7", 7},         Case{"-", 0},
                 Case{"- 3", 0},        Case{".5", 0.5},
                 Case{"-.25x", -0.25},  Case{"5.", 5},
                 Case{"1.2.3", 1.2},    Case{"12 34", 12},
                 Case{"1E3", 1000},     Case{"2.5e-1", 0.25},
                 Case{"1D2", 100},      Case{"3E", 3},
                 Case{"3E+", 3},        Case{"4e-x", 4},
                 Case{"\t 9", 9},       Case{"007", 7},
                 Case{"25    ", 25},    Case{"9999999", 9999999},
                 Case{"1e-400", 0}}) {
    EXPECT_DOUBLE_EQ(tolerantNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(DosNumberTextTest, TolerantNumberNeverGivesInfinity) {
  EXPECT_EQ(tolerantNumber("1e999"), std::numeric_limits<double>::max());
  EXPECT_EQ(tolerantNumber("-1e999"), -std::numeric_limits<double>::max());
  EXPECT_EQ(tolerantNumber(std::string(400, '9')), std::numeric_limits<double>::max());
}

TEST(DosNumberTextTest, NumberTextHasOneLeadingSpaceOrAMinusSign) {
  struct Case {
    long value;
    const char* text;
  };
  for (Case c : {Case{42, " 42"}, Case{-7, "-7"}, Case{0, " 0"}, Case{40000, " 40000"},
                 Case{LONG_MIN, "-9223372036854775808"}}) {
    EXPECT_EQ(numberText(c.value), c.text) << c.value;
  }
}

}  // namespace
}  // namespace zelvoria
