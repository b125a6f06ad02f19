#include "toolkit/planar_fill.h"

#include <algorithm>

namespace zelvoria {

void fillRectangle(PlanarWriter& writer, uint16_t page_offset, int xa, int ya, int xb, int yb) {
  xa = std::max(xa, 0);
  ya = std::max(ya, 0);
  xb = std::min(xb, kScreenWidth - 1);
  yb = std::min(yb, kScreenHeight - 1);
  if (xa > xb || ya > yb) return;

  const int left_byte = xa / 8;
  const int right_byte = xb / 8;
  const auto left_mask = static_cast<uint8_t>(0xFFu >> (xa & 7));
  const auto right_mask = static_cast<uint8_t>(0xFFu << (7 - (xb & 7)));

  // Column by column, so the bit mask is set once per edge, not per row.
  auto column = [&](int byte_column, uint8_t mask) {
    writer.paintColumn(static_cast<uint16_t>(page_offset + ya * kPlanarBytesPerRow + byte_column),
                       yb - ya + 1, mask);
  };
  if (left_byte == right_byte) {
    column(left_byte, static_cast<uint8_t>(left_mask & right_mask));
    return;
  }
  column(left_byte, left_mask);
  column(right_byte, right_mask);
  for (int y = ya; y <= yb; ++y) {
    const auto row = static_cast<uint16_t>(page_offset + y * kPlanarBytesPerRow);
    writer.paintRun(static_cast<uint16_t>(row + left_byte + 1), right_byte - left_byte - 1);
  }
}

}  // namespace zelvoria
