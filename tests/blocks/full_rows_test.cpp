#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/full_rows.h"

namespace zelvoria {
namespace {

// Fills board rows from text: '.' empty, a digit the shape number. The last
// string is row 19.
Board BoardFromRows(const std::vector<std::string>& rows) {
  Board board;
  const int first = kWellRows - static_cast<int>(rows.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    for (int c = 0; c < kWellColumns; ++c) {
      const char ch = rows[k][c];
      if (ch != '.') board.set(c, first + static_cast<int>(k), static_cast<int16_t>(ch - '0'));
    }
  }
  return board;
}

std::string RowText(const Board& board, int row) {
  std::string text;
  for (int c = 0; c < kWellColumns; ++c) {
    const int v = board.at(c, row);
    text += v == 0 ? '.' : static_cast<char>('0' + v);
  }
  return text;
}

TEST(FullRowsTest, NoFullRowChangesNothing) {
  Board board = BoardFromRows({"1111111111.11"});
  const FullRowRemoval removal = ClearFullRows(board);
  EXPECT_EQ(removal.count, 0);
  EXPECT_TRUE(removal.runs.empty());
  EXPECT_EQ(RowText(board, 19), "1111111111.11");
}

TEST(FullRowsTest, BottomRowMovesEverythingDownByOne) {
  Board board = BoardFromRows({
      "..3..........",
      "2............",
      "4444444444444",
  });
  const FullRowRemoval removal = ClearFullRows(board);
  EXPECT_EQ(removal.count, 1);
  EXPECT_EQ(removal.runs, (std::vector<RowRun>{{19, 19}}));
  EXPECT_EQ(RowText(board, 19), "2............");
  EXPECT_EQ(RowText(board, 18), "..3..........");
  EXPECT_EQ(RowText(board, 17), ".............");
}

TEST(FullRowsTest, RunsAreGivenInRowNumbersBeforeRemoval) {
  struct Case {
    std::vector<std::string> rows;  // bottom rows of the board, the last is 19
    int count;
    std::vector<RowRun> runs;
    std::vector<std::string> bottom_after;  // rows ending at 19 after the removal
  };
  const std::vector<Case> cases = {
      // Four at once: one run.
      {{"5555555555555", "5555555555555", "5555555555555", "5555555555555"},
       4,
       {{16, 19}},
       {".............", ".............", ".............", "............."}},
      // Rows 10 and 12 full, 11 not: two runs, the upper first.
      {{"1111111111111", "1.1.1.1.1.1.1", "2222222222222", "3............", "3............",
        "3............", "3............", "3............", "3............", "3............"},
       2,
       {{10, 10}, {12, 12}},
       {"1.1.1.1.1.1.1", "3............", "3............", "3............", "3............",
        "3............", "3............", "3............"}},
      // Full, not, not, full (a standing four in a row).
      {{"7777777777777", "..6..........", "..6..........", "7777777777777", "1............"},
       2,
       {{15, 15}, {18, 18}},
       {"..6..........", "..6..........", "1............"}},
      // Two full under one not: one run of two.
      {{"....1........", "2222222222222", "2222222222222"}, 2, {{18, 19}}, {"....1........"}},
  };
  for (size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    Board board = BoardFromRows(c.rows);
    const FullRowRemoval removal = ClearFullRows(board);
    EXPECT_EQ(removal.count, c.count) << "case " << k;
    EXPECT_EQ(removal.runs, c.runs) << "case " << k;
    const int first = kWellRows - static_cast<int>(c.bottom_after.size());
    for (size_t r = 0; r < c.bottom_after.size(); ++r) {
      EXPECT_EQ(RowText(board, first + static_cast<int>(r)), c.bottom_after[r])
          << "case " << k << " row " << first + r;
    }
    for (int r = 0; r < first; ++r) EXPECT_EQ(RowText(board, r), ".............") << r;
  }
}

TEST(FullRowsTest, TopRowIsRemovedLikeAnyOther) {
  Board board;
  for (int c = 0; c < kWellColumns; ++c) board.set(c, 0, 8);
  board.set(3, 1, 2);
  const FullRowRemoval removal = ClearFullRows(board);
  EXPECT_EQ(removal.count, 1);
  EXPECT_EQ(removal.runs, (std::vector<RowRun>{{0, 0}}));
  EXPECT_EQ(RowText(board, 0), ".............");
  EXPECT_EQ(RowText(board, 1), "...2.........");
}

TEST(FullRowsTest, ColumnThirteenDoesNotCount) {
  Board board;
  for (int c = 0; c < kWellColumns; ++c) board.set(c, 19, 1);
  EXPECT_TRUE(board.rowFull(19));
  board.set(12, 19, 0);
  board.set(13, 19, 1);
  EXPECT_FALSE(board.rowFull(19));
}

}  // namespace
}  // namespace zelvoria
