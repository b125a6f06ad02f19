// The falling piece: where its blocks lie on the board for each of the four
// turns, whether it fits, and settling it into the board.
#pragma once

#include <array>
#include <cstdint>

#include "blocks/board.h"
#include "blocks/shape_table.h"

namespace zelvoria {

struct PieceState {
  int16_t x = 0;  // column of the anchor
  int16_t y = 0;  // row of the anchor
  int16_t shape = 1;
  int16_t turn = 0;
  bool operator==(const PieceState&) const = default;
};

struct BoardCell {
  int column = 0;
  int row = 0;
  bool operator==(const BoardCell&) const = default;
};

// The board cell that frame cell (i, j) covers for a piece anchored at
// (x, y) with the given turn. Turns 1 and 3 are quarter turns about the
// centre of the 4 x 2 frame, turn 2 a half turn.
BoardCell PlaceBlock(int turn, int x, int y, int i, int j);

// The cells a piece covers, in frame order (row 0 then row 1, left to right).
struct PieceCells {
  std::array<BoardCell, kFrameColumns * kFrameRows> cells{};
  int count = 0;
  const BoardCell* begin() const { return cells.data(); }
  const BoardCell* end() const { return cells.data() + count; }
};
PieceCells CoveredCells(const ShapeTable& shapes, const PieceState& piece);

// Every block in columns 0-12 and rows 0-19 on an empty cell.
bool Fits(const Board& board, const ShapeTable& shapes, const PieceState& piece);

// Writes the shape number into every cell the piece covers.
void SettlePiece(Board& board, const ShapeTable& shapes, const PieceState& piece);

// The piece moved straight down to the lowest row it can reach; a piece
// that already rests on something keeps its row.
PieceState DroppedPiece(const Board& board, const ShapeTable& shapes, PieceState piece);

// A new piece at the spawn place: column 5, row 0, turn 0.
PieceState SpawnPiece(int shape);

// Shape for a random number in [0, 1): floor(random x 8) + 1.
int ShapeForRandom(double random);

}  // namespace zelvoria
