// Removal of the full rows of the board after a landing, and the runs of
// removed rows that the screen flashes and collapses.
#pragma once

#include <vector>

#include "blocks/board.h"

namespace zelvoria {

// Rows top..bottom as they were numbered before this landing's removals.
struct RowRun {
  int top = 0;
  int bottom = 0;
  int rows() const { return bottom - top + 1; }
  bool operator==(const RowRun&) const = default;
};

struct FullRowRemoval {
  int count = 0;             // rows removed
  std::vector<RowRun> runs;  // upper run first
};

// Tests the rows from 19 up to 0; a full row is removed by moving every row
// above it down by one, and the same row is tested again.
FullRowRemoval ClearFullRows(Board& board);

}  // namespace zelvoria
