#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "blocks/piece.h"

namespace zelvoria {
namespace {

std::vector<BoardCell> Sorted(const PieceCells& cells) {
  std::vector<BoardCell> out(cells.begin(), cells.end());
  std::sort(out.begin(), out.end(), [](const BoardCell& a, const BoardCell& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  return out;
}

TEST(ShapeTableTest, HoldsTheEightShapes) {
  const ShapeTable shapes = LoadShapeTable();
  // Rows drawn as text: '#' a block.
  const char* expected[8][2] = {
      {".#..", ".#.."}, {"###.", "..#."}, {".###", ".#.."}, {"##..", ".##."},
      {"####", "...."}, {".##.", ".##."}, {".##.", "##.."}, {"###.", ".#.."},
  };
  for (int shape = 1; shape <= 8; ++shape) {
    for (int j = 0; j < 2; ++j) {
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shapes.block(shape, i, j), expected[shape - 1][j][i] == '#')
            << "shape " << shape << " cell " << i << "," << j;
      }
    }
  }
}

TEST(ShapeTableTest, ColoursRepeatBlueForTheEighthShape) {
  const int expected[8] = {1, 2, 3, 4, 5, 6, 7, 1};
  for (int shape = 1; shape <= 8; ++shape) EXPECT_EQ(ShapeColour(shape), expected[shape - 1]);
}

TEST(PlacementTest, FourTurnsOfTheHookShape) {
  // Shape 2: ###. / ..#. anchored at (5, 5).
  const ShapeTable shapes = LoadShapeTable();
  struct Case {
    int turn;
    std::vector<BoardCell> cells;  // sorted by row, then column
  };
  const Case cases[] = {
      {0, {{5, 5}, {6, 5}, {7, 5}, {7, 6}}},
      // Quarter turn clockwise: a column at X + 2 with the hook left at the bottom.
      {1, {{7, 4}, {7, 5}, {6, 6}, {7, 6}}},
      // Half turn: hook up at the left.
      {2, {{6, 5}, {6, 6}, {7, 6}, {8, 6}}},
      // Counter-clockwise: a column at X + 1 with the hook right at the top.
      {3, {{6, 5}, {7, 5}, {6, 6}, {6, 7}}},
  };
  for (const Case& c : cases) {
    const PieceState piece{5, 5, 2, static_cast<int16_t>(c.turn)};
    EXPECT_EQ(Sorted(CoveredCells(shapes, piece)), c.cells) << "turn " << c.turn;
  }
}

TEST(PlacementTest, TurnedFormsStayInsideTheirColumnsAndRows) {
  const ShapeTable shapes = LoadShapeTable();
  for (int shape = 1; shape <= 8; ++shape) {
    for (int turn = 0; turn < 4; ++turn) {
      const PieceState piece{4, 6, static_cast<int16_t>(shape), static_cast<int16_t>(turn)};
      const PieceCells cells = CoveredCells(shapes, piece);
      EXPECT_EQ(cells.count, shape == 1 ? 2 : 4);
      for (const BoardCell& cell : cells) {
        if (turn % 2 == 0) {
          EXPECT_TRUE(cell.column >= 4 && cell.column <= 7 && cell.row >= 6 && cell.row <= 7);
        } else {
          EXPECT_TRUE(cell.column >= 5 && cell.column <= 6 && cell.row >= 5 && cell.row <= 8);
        }
      }
    }
  }
}

TEST(FitsTest, WallsFloorAndSettledBlocks) {
  const ShapeTable shapes = LoadShapeTable();
  Board board;
  board.set(6, 10, 3);
  struct Case {
    PieceState piece;
    bool fits;
  };
  const Case cases[] = {
      {{0, 0, 5, 0}, true},    // four in a row at the left wall
      {{-1, 0, 5, 0}, false},  // one past it
      {{9, 0, 5, 0}, true},    // reaching column 12
      {{10, 0, 5, 0}, false},  // into column 13
      {{0, 18, 6, 0}, true},   // square on the floor
      {{0, 19, 6, 0}, false},  // into row 20
      {{5, 9, 6, 0}, false},   // square over the settled block at (6, 10)
      {{6, 9, 6, 0}, true},    // square just right of it
      {{5, 0, 5, 1}, false},   // turned four in a row reaches row -1
      {{5, 1, 5, 1}, true},    // one row lower it turns
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Fits(board, shapes, c.piece), c.fits)
        << "x " << c.piece.x << " y " << c.piece.y << " shape " << c.piece.shape << " turn "
        << c.piece.turn;
  }
}

TEST(SpawnTest, EveryShapeSpawnsInColumnsFiveToEightAndRowsZeroToOne) {
  const ShapeTable shapes = LoadShapeTable();
  for (int shape = 1; shape <= 8; ++shape) {
    const PieceState piece = SpawnPiece(shape);
    EXPECT_EQ(piece, (PieceState{5, 0, static_cast<int16_t>(shape), 0}));
    for (const BoardCell& cell : CoveredCells(shapes, piece)) {
      EXPECT_GE(cell.column, 5);
      EXPECT_LE(cell.column, 8);
      EXPECT_GE(cell.row, 0);
      EXPECT_LE(cell.row, 1);
    }
    EXPECT_TRUE(Fits(Board{}, shapes, piece));
  }
}

TEST(SpawnTest, RandomNumbersGiveAllEightShapesEvenly) {
  EXPECT_EQ(ShapeForRandom(0.0), 1);
  EXPECT_EQ(ShapeForRandom(0.124999), 1);
  EXPECT_EQ(ShapeForRandom(0.125), 2);
  EXPECT_EQ(ShapeForRandom(0.5), 5);
  EXPECT_EQ(ShapeForRandom(0.999999), 8);
}

TEST(SettleTest, WritesTheShapeNumberIntoCoveredCells) {
  const ShapeTable shapes = LoadShapeTable();
  Board board;
  SettlePiece(board, shapes, PieceState{3, 18, 8, 0});  // T: ### / .#.
  int filled = 0;
  for (int r = 0; r < kBoardRows; ++r) {
    for (int c = 0; c < kBoardColumns; ++c) filled += board.at(c, r) != 0;
  }
  EXPECT_EQ(filled, 4);
  EXPECT_EQ(board.at(3, 18), 8);
  EXPECT_EQ(board.at(4, 18), 8);
  EXPECT_EQ(board.at(5, 18), 8);
  EXPECT_EQ(board.at(4, 19), 8);
}

TEST(DropTest, StandsOnTheLowestReachableRow) {
  const ShapeTable shapes = LoadShapeTable();
  Board board;
  EXPECT_EQ(DroppedPiece(board, shapes, SpawnPiece(6)).y, 18);  // square on the floor
  board.set(6, 12, 1);
  EXPECT_EQ(DroppedPiece(board, shapes, SpawnPiece(6)).y, 10);  // on the block at row 12
  // Resting already: the row stays.
  EXPECT_EQ(DroppedPiece(board, shapes, PieceState{5, 10, 6, 0}).y, 10);
  // Turned four in a row: a column at X + 2, rows Y - 1 to Y + 2.
  Board empty;
  EXPECT_EQ(DroppedPiece(empty, shapes, PieceState{5, 1, 5, 1}).y, 17);
}

}  // namespace
}  // namespace zelvoria
