#include <gtest/gtest.h>

#include <array>
#include <string>

#include "blocks/score_records.h"

namespace zelvoria {
namespace {

TEST(ScoreRecordTest, EncodingByteForByte) {
  struct Case {
    std::string name;
    int32_t score;
    std::string record;
  };
  const Case cases[] = {
      {"", 0, "          0         "},
      {"ANNA", 40000, "ANNA      40000     "},
      {"Bartholomew", 118, "Bartholome118       "},  // cut to 10
      {"", 9999999, "          9999999   "},
      {"Max Power!", 1234567890, "Max Power!1234567890"},
      {"x", -5, "x         -5        "},
      {"Low", -2147483647 - 1, "Low       -999999999"},  // held where the digits fit
  };
  for (const Case& c : cases) {
    const std::string record = EncodeScoreRecord(c.name, c.score);
    EXPECT_EQ(record.size(), 20u);
    EXPECT_EQ(record, c.record);
  }
}

TEST(ScoreRecordTest, DecodingIsTolerant) {
  struct Case {
    std::string record;
    std::string name;
    std::string name_field;
    int32_t score;
  };
  const Case cases[] = {
      {std::string(20, ' '), "", "          ", 0},  // a blank record
      {"ANNA      40000     ", "ANNA", "ANNA      ", 40000},
      {" Lee      12        ", " Lee", " Lee      ", 12},  // leading spaces of a name stay
      {"Bo          77abc   ", "Bo", "Bo        ", 77},    // blanks skipped, stops at text
      {"Bo        abc       ", "Bo", "Bo        ", 0},     // not a number
      {"Short", "Short", "Short     ", 0},                 // short record reads as blanks
      {"", "", "          ", 0},
      {"Big       9999999999", "Big", "Big       ", 2147483647},  // held at the limit
      {"Half      12.5      ", "Half", "Half      ", 12},         // rounded to even
      {"Frac      12.7      ", "Frac", "Frac      ", 13},
      {"Neg       -1e400    ", "Neg", "Neg       ", -999999999},  // held where the digits fit
      {"Neg       -99999999999", "Neg", "Neg       ", -999999999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecordName(c.record), c.name) << c.record;
    EXPECT_EQ(RecordNameField(c.record), c.name_field) << c.record;
    EXPECT_EQ(RecordScore(c.record), c.score) << c.record;
  }
}

// A score read from a damaged field and written back (as an entry moving
// down the table is) reads as the same number again.
TEST(ScoreRecordTest, DamagedScoreWrittenBackKeepsItsValue) {
  for (const char* field :
       {"-1e400", "1e400", "-2147483648", "-999999999", "-1000000000", "2147483648",
        "99999999999999999999", "-0", "1D5", "1e-400", "-2.5", "  7E+2x", "4294967295"}) {
    const std::string record = "Damaged   " + std::string(field).substr(0, 10);
    const int32_t score = RecordScore(record);
    const std::string written = EncodeScoreRecord("Damaged", score);
    EXPECT_EQ(RecordScore(written), score) << field << " -> " << written;
    EXPECT_EQ(written.size(), 20u);
  }
}

ScoreTable TableOf(std::initializer_list<int32_t> scores) {
  ScoreTable table;
  int i = 0;
  for (int32_t s : scores) {
    table[i] = {"P" + std::to_string(i + 1), s};
    ++i;
  }
  return table;
}

TEST(ScoreTableTest, PlaceGoesBelowEqualScores) {
  const ScoreTable table = TableOf({900, 800, 800, 500, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(ScorePlace(table, 901), 0);
  EXPECT_EQ(ScorePlace(table, 900), 1);  // tie goes below
  EXPECT_EQ(ScorePlace(table, 800), 3);
  EXPECT_EQ(ScorePlace(table, 1), 4);
  EXPECT_EQ(ScorePlace(table, 0), std::nullopt);  // zero never enters a blank table
  const ScoreTable full = TableOf({9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
  EXPECT_EQ(ScorePlace(full, 8), std::nullopt);
  EXPECT_EQ(ScorePlace(full, 9), std::nullopt);
}

TEST(ScoreTableTest, InsertShiftsDownAndDropsTheTenth) {
  ScoreTable table = TableOf({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
  InsertScore(table, 2, "NEW", 85);
  const int32_t expected[] = {100, 90, 85, 80, 70, 60, 50, 40, 30, 20};
  const char* names[] = {"P1", "P2", "NEW", "P3", "P4", "P5", "P6", "P7", "P8", "P9"};
  for (int i = 0; i < kScoreEntries; ++i) {
    EXPECT_EQ(table[i].score, expected[i]) << i;
    EXPECT_EQ(table[i].name, names[i]) << i;
  }
  InsertScore(table, 9, "LAST", 25);
  EXPECT_EQ(table[9], (ScoreEntry{"LAST", 25}));
  EXPECT_EQ(table[8], (ScoreEntry{"P8", 30}));
}

TEST(ScoreTableTest, DecodesTenRecords) {
  std::array<std::string, kScoreEntries> records;
  records.fill(std::string(20, ' '));
  records[0] = "ANNA      40000     ";
  records[1] = "BEN       1062      ";
  const ScoreTable table = DecodeScoreTable(records);
  EXPECT_EQ(table[0], (ScoreEntry{"ANNA", 40000}));
  EXPECT_EQ(table[1], (ScoreEntry{"BEN", 1062}));
  EXPECT_EQ(table[9], (ScoreEntry{"", 0}));
}

TEST(ScoreTableTest, TableLines) {
  // Place, three spaces, the name field, four spaces, the number text.
  EXPECT_EQ(ScoreLine(1, "ANNA      ", 40000),
            " 1"
            "   "
            "ANNA      "
            "    "
            " 40000");
  EXPECT_EQ(ScoreLine(9, "          ", 0),
            " 9"
            "   "
            "          "
            "    "
            " 0");
  EXPECT_EQ(ScoreLine(10, "Bartholome", 118),
            "10"
            "   "
            "Bartholome"
            "    "
            " 118");
}

}  // namespace
}  // namespace zelvoria
