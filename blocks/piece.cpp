#include "blocks/piece.h"

#include <algorithm>
#include <cmath>

namespace zelvoria {

BoardCell PlaceBlock(int turn, int x, int y, int i, int j) {
  switch (turn) {
    case 1:
      return {x + 2 - j, y - 1 + i};
    case 2:
      return {x + 3 - i, y + 1 - j};
    case 3:
      return {x + 1 + j, y + 2 - i};
    default:
      return {x + i, y + j};
  }
}

PieceCells CoveredCells(const ShapeTable& shapes, const PieceState& piece) {
  PieceCells out;
  for (int j = 0; j < kFrameRows; ++j) {
    for (int i = 0; i < kFrameColumns; ++i) {
      if (shapes.block(piece.shape, i, j)) {
        out.cells[out.count++] = PlaceBlock(piece.turn, piece.x, piece.y, i, j);
      }
    }
  }
  return out;
}

bool Fits(const Board& board, const ShapeTable& shapes, const PieceState& piece) {
  for (const BoardCell& cell : CoveredCells(shapes, piece)) {
    if (cell.column < 0 || cell.column >= kWellColumns || cell.row < 0 || cell.row >= kWellRows) {
      return false;
    }
    if (board.at(cell.column, cell.row) != 0) return false;
  }
  return true;
}

void SettlePiece(Board& board, const ShapeTable& shapes, const PieceState& piece) {
  for (const BoardCell& cell : CoveredCells(shapes, piece)) {
    board.set(cell.column, cell.row, piece.shape);
  }
}

PieceState DroppedPiece(const Board& board, const ShapeTable& shapes, PieceState piece) {
  while (Fits(board, shapes, piece)) ++piece.y;
  --piece.y;
  return piece;
}

PieceState SpawnPiece(int shape) {
  return PieceState{.x = 5, .y = 0, .shape = static_cast<int16_t>(shape), .turn = 0};
}

int ShapeForRandom(double random) {
  return std::clamp(static_cast<int>(std::floor(random * kShapeCount)) + 1, 1, kShapeCount);
}

}  // namespace zelvoria
