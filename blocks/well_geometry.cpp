#include "blocks/well_geometry.h"

namespace zelvoria {

PixelPoint CellPixel(int column, int row) {
  return {kWellLeft + kCellWidth * column, kWellTop + kCellHeight * row};
}

PixelPoint PieceImageOrigin(const PieceState& piece) {
  if (piece.turn % 2 == 0) return CellPixel(piece.x, piece.y);
  return CellPixel(piece.x + 1, piece.y - 1);
}

PixelRect PieceCaptureRect(const ShapeTable& shapes, int shape, int turn, int anchor_x,
                           int anchor_y) {
  const int w = shapes.lastColumn(shape) + 1;
  const int f = shapes.firstColumn(shape);
  const int a = anchor_x;
  const int b = anchor_y;
  switch (turn) {
    case 1:
      return {13 * (a + 1), 8 * (b - 1), 13 * (a + 3), 8 * (b - 1 + w)};
    case 2:
      return {13 * a, 8 * b, 13 * (a + 4 - f), 8 * (b + 2)};
    case 3:
      return {13 * (a + 1), 8 * (b - 1), 13 * (a + 3), 8 * (b + 3 - f)};
    default:
      return {13 * a, 8 * b, 13 * (a + w), 8 * (b + 2)};
  }
}

BoardCell ScratchAnchor(int shape, int turn) {
  const int n = (shape - 1) % 4;
  return {22 + 4 * turn, 7 + 5 * n};
}

}  // namespace zelvoria
