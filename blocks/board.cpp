#include "blocks/board.h"

namespace zelvoria {

bool Board::rowFull(int row) const {
  for (int column = 0; column < kWellColumns; ++column) {
    if (cells_[row][column] == 0) return false;
  }
  return true;
}

void Board::collapseRow(int row) {
  for (int r = row; r >= 1; --r) cells_[r] = cells_[r - 1];
  cells_[0] = {};
}

}  // namespace zelvoria
