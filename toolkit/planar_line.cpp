// PlaneLine: Bresenham from the left end, so both argument orders light the
// same pixels. Runs of an x-major line are gathered a byte at a time.
#include <algorithm>
#include <cstdlib>

#include "toolkit/planar_drawing.h"
#include "toolkit/planar_fill.h"
#include "toolkit/planar_writer.h"

namespace zelvoria {

namespace {

// Collects the pixels that fall into one display byte and paints them with
// one write when the line leaves that byte. Off-screen pixels are dropped.
class GatheredPixels {
 public:
  GatheredPixels(PlanarWriter& writer, uint16_t page_offset)
      : writer_(writer), page_offset_(page_offset) {}
  ~GatheredPixels() { flush(); }
  GatheredPixels(const GatheredPixels&) = delete;
  GatheredPixels& operator=(const GatheredPixels&) = delete;

  void add(int x, int y) {
    if (!onScreen(x, y)) return;
    const uint16_t offset = pixelByte(page_offset_, x, y);
    if (offset != offset_) {
      flush();
      offset_ = offset;
    }
    mask_ = static_cast<uint8_t>(mask_ | pixelBit(x));
  }

  void flush() {
    writer_.paint(offset_, mask_);
    mask_ = 0;
  }

 private:
  PlanarWriter& writer_;
  uint16_t page_offset_ = 0;
  uint16_t offset_ = 0;
  uint8_t mask_ = 0;
};

}  // namespace

void PlanarDrawing::PlaneLine(int x1, int y1, int x2, int y2, int colour) {
  int x = x1, y = y1, x_end = x2, y_end = y2;
  if (!(x1 < x2)) {
    x = x2;
    y = y2;
    x_end = x1;
    y_end = y1;
  }
  const int dx = x_end - x;
  const int dy = std::abs(y_end - y);
  const int y_step = y_end >= y ? 1 : -1;

  PlanarWriter writer(machine_);
  writer.setColour(colour);
  if (dy == 0) {
    fillRectangle(writer, page_offset_, x, y, x_end, y);
    return;
  }
  if (dx == 0) {
    fillRectangle(writer, page_offset_, x, std::min(y, y_end), x, std::max(y, y_end));
    return;
  }
  if (dx > dy) {
    GatheredPixels pixels(writer, page_offset_);
    int e = 2 * dy - dx;
    for (int i = 0; i <= dx; ++i) {
      pixels.add(x, y);
      ++x;
      if (e >= 0) {
        y += y_step;
        e += 2 * dy - 2 * dx;
      } else {
        e += 2 * dy;
      }
    }
    return;
  }
  // y major (exact diagonals too): every pixel is on a row of its own.
  int e = 2 * dx - dy;
  for (int i = 0; i <= dy; ++i) {
    if (onScreen(x, y)) writer.paint(pixelByte(page_offset_, x, y), pixelBit(x));
    if (e >= 0) {
      ++x;
      e += 2 * dx - 2 * dy;
    } else {
      e += 2 * dx;
    }
    y += y_step;
  }
}

}  // namespace zelvoria
