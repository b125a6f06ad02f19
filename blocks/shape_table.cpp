#include "blocks/shape_table.h"

#include <cstddef>

namespace zelvoria {

namespace {

// Two frame rows of four columns per shape, shapes 1 to 8.
constexpr std::array<uint8_t, kShapeCount* kFrameRows* kFrameColumns> kShapeList = {
    0, 1, 0, 0, 0, 1, 0, 0,  // 1: two blocks, one above the other
    1, 1, 1, 0, 0, 0, 1, 0,  // 2: three in a row, hook down at the right
    0, 1, 1, 1, 0, 1, 0, 0,  // 3: three in a row, hook down at the left
    1, 1, 0, 0, 0, 1, 1, 0,  // 4: Z
    1, 1, 1, 1, 0, 0, 0, 0,  // 5: four in a row
    0, 1, 1, 0, 0, 1, 1, 0,  // 6: square
    0, 1, 1, 0, 1, 1, 0, 0,  // 7: S
    1, 1, 1, 0, 0, 1, 0, 0,  // 8: T
};

}  // namespace

ShapeTable LoadShapeTable() {
  ShapeTable table;
  std::size_t next = 0;
  for (int shape = 1; shape <= kShapeCount; ++shape) {
    for (int j = 0; j < kFrameRows; ++j) {
      for (int i = 0; i < kFrameColumns; ++i) table.setBlock(shape, i, j, kShapeList[next++] != 0);
    }
  }
  return table;
}

int ShapeTable::firstColumn(int shape) const {
  for (int i = 0; i < kFrameColumns; ++i) {
    if (block(shape, i, 0) || block(shape, i, 1)) return i;
  }
  return kFrameColumns - 1;
}

int ShapeTable::lastColumn(int shape) const {
  for (int i = kFrameColumns - 1; i >= 0; --i) {
    if (block(shape, i, 0) || block(shape, i, 1)) return i;
  }
  return 0;
}

int ShapeColour(int shape) {
  return ((shape - 1) % 7) + 1;
}

}  // namespace zelvoria
