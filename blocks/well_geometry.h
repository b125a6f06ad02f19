// Where the well and its pieces lie on the screen: board cell (c, r) is the
// 13 x 8 pixel cell at (338 + 13c, 48 + 8r).
#pragma once

#include "blocks/piece.h"
#include "blocks/shape_table.h"

namespace zelvoria {

inline constexpr int kCellWidth = 13;
inline constexpr int kCellHeight = 8;
inline constexpr int kWellLeft = 338;
inline constexpr int kWellTop = 48;
// The well's picture includes the one pixel column right of the last cell.
inline constexpr int kWellRight = 507;

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

struct PixelRect {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  bool operator==(const PixelRect&) const = default;
};

// Top-left pixel of board cell (column, row).
PixelPoint CellPixel(int column, int row);

// Where a piece's image is put: its anchor cell for turns 0 and 2, one
// column right and one row up for turns 1 and 3.
PixelPoint PieceImageOrigin(const PieceState& piece);

// The screen rectangle, both corners included, from which the image of a
// shape and turn is captured after drawing it at the scratch anchor cell
// (anchor_x, anchor_y) with cell (c, r) at pixel (13c, 8r). It reaches one
// pixel beyond the last block to the right and below.
PixelRect PieceCaptureRect(const ShapeTable& shapes, int shape, int turn, int anchor_x,
                           int anchor_y);

// The scratch anchor cell used while building the images: shapes go in
// groups of four, the n-th shape of a group five rows below the one before.
BoardCell ScratchAnchor(int shape, int turn);

}  // namespace zelvoria
