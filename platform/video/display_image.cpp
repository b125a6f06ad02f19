// Capture of a rectangle of the drawn page and putting it back by copy,
// inverted copy or exclusive-or.
#include <algorithm>

#include "platform/video/display.h"

namespace zelvoria {

Image Display::getImage(int x1, int y1, int x2, int y2) const {
  Image image;
  if (!graphics()) return image;
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), kScreenWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), kScreenHeight - 1);
  if (left > right || top > bottom) return image;
  image.width = static_cast<int16_t>(right - left + 1);
  image.height = static_cast<int16_t>(bottom - top + 1);
  image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) image.pixels.push_back(pixelAt(x, y));
  }
  return image;
}

void Display::putImage(int x, int y, const Image& image, PutMode mode) {
  if (!graphics() || image.width <= 0 || image.height <= 0) return;
  // An image whose pixel list is shorter than its size says is not drawn.
  if (image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) return;
  const PagePlanes planes = drawPlanes();
  // 64-bit so that no corner position can overflow.
  const int64_t px = x;
  const int64_t py = y;
  const int64_t first_col = std::max<int64_t>(0, -px);
  const int64_t last_col = std::min<int64_t>(image.width - 1, kScreenWidth - 1 - px);
  const int64_t first_row = std::max<int64_t>(0, -py);
  const int64_t last_row = std::min<int64_t>(image.height - 1, kScreenHeight - 1 - py);
  for (int64_t row = first_row; row <= last_row; ++row) {
    const uint8_t* source = image.pixels.data() + row * image.width;
    for (int64_t col = first_col; col <= last_col; ++col) {
      const uint8_t v = source[col] & 0x0F;
      const int sx = static_cast<int>(px + col);
      const int sy = static_cast<int>(py + row);
      uint8_t colour = v;
      if (mode == PutMode::kInverted) {
        colour = static_cast<uint8_t>(15 - v);
      } else if (mode == PutMode::kXor) {
        colour = static_cast<uint8_t>(pixelAt(sx, sy) ^ v);
      }
      setPixel(planes, sx, sy, colour);
    }
  }
}

}  // namespace zelvoria
