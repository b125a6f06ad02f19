// The eight shapes of the game, each a frame of 2 rows by 4 columns, and the
// colour each shape is drawn in.
#pragma once

#include <array>
#include <cstdint>

namespace zelvoria {

inline constexpr int kShapeCount = 8;
inline constexpr int kFrameColumns = 4;
inline constexpr int kFrameRows = 2;

class ShapeTable {
 public:
  // True when shape `shape` (1-8) has a block at frame column `i` (0-3),
  // frame row `j` (0-1).
  bool block(int shape, int i, int j) const { return cells_[shape - 1][j][i] != 0; }
  void setBlock(int shape, int i, int j, bool on) { cells_[shape - 1][j][i] = on ? 1 : 0; }

  // Lowest and highest frame column holding a block in either row.
  int firstColumn(int shape) const;
  int lastColumn(int shape) const;

 private:
  std::array<std::array<std::array<uint8_t, kFrameColumns>, kFrameRows>, kShapeCount> cells_{};
};

// Fills the table from the game's constant shape list, read in its order:
// shape 1 row 0 columns 0-3, shape 1 row 1, shape 2 row 0, ... shape 8 row 1.
ShapeTable LoadShapeTable();

// Colour of shape s: ((s - 1) mod 7) + 1, so shape 8 shares blue with shape 1.
int ShapeColour(int shape);

}  // namespace zelvoria
