#include "blocks/full_rows.h"

#include <array>

namespace zelvoria {

FullRowRemoval ClearFullRows(Board& board) {
  FullRowRemoval result;
  std::array<bool, kWellRows> removed{};
  int shift = 0;
  int row = kWellRows - 1;
  while (row >= 0) {
    if (board.rowFull(row)) {
      ++result.count;
      removed[row - shift] = true;
      ++shift;
      board.collapseRow(row);
    } else {
      --row;
    }
  }
  // One piece spans at most four rows, so there are at most two runs; any
  // more (a board set up by hand) are each flashed on their own.
  for (int r = 0; r < kWellRows; ++r) {
    if (!removed[r]) continue;
    if (r > 0 && removed[r - 1]) {
      result.runs.back().bottom = r;
    } else {
      result.runs.push_back({r, r});
    }
  }
  return result;
}

}  // namespace zelvoria
