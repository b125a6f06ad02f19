// Looks at the well on the drawn page: what each board cell shows, and
// whole-rectangle comparisons.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "blocks/board.h"
#include "blocks/piece_images.h"
#include "blocks/shape_table.h"
#include "blocks/well_geometry.h"
#include "platform/video/display.h"

namespace zelvoria::testing {

// The colour a cell shows in the inside of its block (0 for an empty cell),
// or -1 when the cell's picture is neither a block nor empty.
inline int CellColour(const Display& display, int column, int row) {
  const PixelPoint at = CellPixel(column, row);
  const int inside = display.point(at.x + 3, at.y + 3);
  if (display.point(at.x, at.y) != 0) return -1;  // top-left stays background
  if (inside == 0) {
    for (int y = 0; y < kCellHeight; ++y) {
      for (int x = 0; x < kCellWidth; ++x) {
        if (display.point(at.x + x, at.y + y) != 0) return -1;
      }
    }
    return 0;
  }
  if (display.point(at.x + 1, at.y + 1) != inside + 8) return -1;
  return inside;
}

// Every cell of the well shows what the board holds.
inline ::testing::AssertionResult ScreenMatchesBoard(const Display& display, const Board& board) {
  for (int r = 0; r < kWellRows; ++r) {
    for (int c = 0; c < kWellColumns; ++c) {
      const int expected = board.at(c, r) == 0 ? 0 : ShapeColour(board.at(c, r));
      const int shown = CellColour(display, c, r);
      if (shown != expected) {
        return ::testing::AssertionFailure()
               << "cell " << c << "," << r << " shows " << shown << ", board " << expected;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Draws the settled blocks of a board as the game leaves them on screen.
inline void DrawBoard(PlanarDrawing& draw, const Board& board) {
  for (int r = 0; r < kWellRows; ++r) {
    for (int c = 0; c < kWellColumns; ++c) {
      if (board.at(c, r) == 0) continue;
      const PixelPoint at = CellPixel(c, r);
      DrawCell(draw, at.x, at.y, ShapeColour(board.at(c, r)));
    }
  }
}

inline bool SameImage(const Image& a, const Image& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

}  // namespace zelvoria::testing
