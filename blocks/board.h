// The well: 14 columns by 21 rows of cells, row 0 at the top. Columns 0-12
// and rows 0-19 are the playing area; column 13 and row 20 stay empty. A cell
// holds 0 or the shape number (1-8) of the piece that settled there.
#pragma once

#include <array>
#include <cstdint>

namespace zelvoria {

inline constexpr int kBoardColumns = 14;
inline constexpr int kBoardRows = 21;
inline constexpr int kWellColumns = 13;
inline constexpr int kWellRows = 20;

class Board {
 public:
  int16_t at(int column, int row) const { return cells_[row][column]; }
  void set(int column, int row, int16_t shape) { cells_[row][column] = shape; }
  void clear() { cells_ = {}; }

  // Every playing column of the row holds a shape.
  bool rowFull(int row) const;
  // Rows `row` up to 1 take the contents of the row above (all 14 columns);
  // row 0 becomes empty.
  void collapseRow(int row);

 private:
  std::array<std::array<int16_t, kBoardColumns>, kBoardRows> cells_{};
};

}  // namespace zelvoria
