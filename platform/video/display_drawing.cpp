// Points, lines, boxes and circles on the drawn page, written straight into
// plane memory and clipped pixel by pixel, so a shape that runs off the
// screen lights exactly the on-screen pixels it would light unclipped.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/video/display.h"

namespace zelvoria {

namespace {

bool onScreen(int64_t x, int64_t y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

}  // namespace

Display::PagePlanes Display::drawPlanes() {
  PagePlanes planes{};
  for (int p = 0; p < Ega::kPlaneCount; ++p) {
    planes[static_cast<std::size_t>(p)] = ega_.plane(p) + drawOffset();
  }
  return planes;
}

void Display::setPixel(const PagePlanes& planes, int x, int y, uint8_t colour) {
  const std::size_t offset = static_cast<std::size_t>(y) * kBytesPerRow + (x >> 3);
  const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
  for (int p = 0; p < Ega::kPlaneCount; ++p) {
    uint8_t& byte = planes[static_cast<std::size_t>(p)][offset];
    byte = (colour >> p) & 1 ? byte | bit : byte & static_cast<uint8_t>(~bit);
  }
}

void Display::fillSpan(const PagePlanes& planes, int y, int x_left, int x_right, uint8_t colour) {
  const std::size_t row = static_cast<std::size_t>(y) * kBytesPerRow;
  const int first = x_left >> 3;
  const int last = x_right >> 3;
  const uint8_t left_mask = static_cast<uint8_t>(0xFF >> (x_left & 7));
  const uint8_t right_mask = static_cast<uint8_t>(0xFF << (7 - (x_right & 7)));
  for (int p = 0; p < Ega::kPlaneCount; ++p) {
    uint8_t* bytes = planes[static_cast<std::size_t>(p)] + row;
    const uint8_t value = (colour >> p) & 1 ? 0xFF : 0x00;
    auto merge = [value](uint8_t& byte, uint8_t mask) {
      byte = static_cast<uint8_t>((byte & ~mask) | (value & mask));
    };
    if (first == last) {
      merge(bytes[first], left_mask & right_mask);
      continue;
    }
    merge(bytes[first], left_mask);
    std::memset(bytes + first + 1, value, static_cast<std::size_t>(last - first - 1));
    merge(bytes[last], right_mask);
  }
}

uint8_t Display::pixelAt(int x, int y) const {
  const std::size_t offset = drawOffset() + static_cast<std::size_t>(y) * kBytesPerRow + (x >> 3);
  const int shift = 7 - (x & 7);
  uint8_t colour = 0;
  for (int p = 0; p < Ega::kPlaneCount; ++p) {
    colour |= static_cast<uint8_t>(((ega_.plane(p)[offset] >> shift) & 1) << p);
  }
  return colour;
}

void Display::pset(int x, int y, int colour) {
  if (!graphics() || !onScreen(x, y)) return;
  setPixel(drawPlanes(), x, y, static_cast<uint8_t>(colour & 0x0F));
}

int Display::point(int x, int y) const {
  if (!graphics() || !onScreen(x, y)) return -1;
  return pixelAt(x, y);
}

void Display::line(int x1, int y1, int x2, int y2, int colour) {
  if (!graphics()) return;
  const uint8_t c = static_cast<uint8_t>(colour & 0x0F);
  const PagePlanes planes = drawPlanes();
  // Always from the left end (the second point for vertical lines).
  if (!(x1 < x2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int64_t dx = int64_t{x2} - x1;
  const int64_t dy = std::abs(int64_t{y2} - y1);
  const int y_step = y2 >= y1 ? 1 : -1;

  if (dy == 0) {
    if (y1 < 0 || y1 >= kScreenHeight || x2 < 0 || x1 >= kScreenWidth) return;
    fillSpan(planes, y1, std::max(x1, 0), std::min(x2, kScreenWidth - 1), c);
    return;
  }

  int64_t x = x1;
  int64_t y = y1;
  auto leftScreen = [&] { return x >= kScreenWidth || (y_step > 0 ? y >= kScreenHeight : y < 0); };
  if (dx > dy) {
    int64_t e = 2 * dy - dx;
    for (int64_t i = 0; i <= dx && !leftScreen(); ++i) {
      if (onScreen(x, y)) setPixel(planes, static_cast<int>(x), static_cast<int>(y), c);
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
  int64_t e = 2 * dx - dy;
  for (int64_t i = 0; i <= dy && !leftScreen(); ++i) {
    if (onScreen(x, y)) setPixel(planes, static_cast<int>(x), static_cast<int>(y), c);
    if (e >= 0) {
      ++x;
      e += 2 * dx - 2 * dy;
    } else {
      e += 2 * dx;
    }
    y += y_step;
  }
}

void Display::box(int x1, int y1, int x2, int y2, int colour) {
  line(x1, y1, x2, y1, colour);
  line(x1, y2, x2, y2, colour);
  line(x1, y1, x1, y2, colour);
  line(x2, y1, x2, y2, colour);
}

void Display::boxFill(int x1, int y1, int x2, int y2, int colour) {
  if (!graphics()) return;
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), kScreenWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), kScreenHeight - 1);
  if (left > right || top > bottom) return;
  const PagePlanes planes = drawPlanes();
  for (int y = top; y <= bottom; ++y) {
    fillSpan(planes, y, left, right, static_cast<uint8_t>(colour & 0x0F));
  }
}

void Display::circle(int cx, int cy, int r, int colour) {
  if (!graphics() || r < 0) return;
  const uint8_t c = static_cast<uint8_t>(colour & 0x0F);
  const PagePlanes planes = drawPlanes();
  // The y radius is r * 4/3 * 350/640 = r * 35/48, rounded to the nearest.
  const int64_t rx = r;
  const int64_t ry = (70 * rx + 48) / 96;
  auto plot4 = [&](int64_t x, int64_t y) {
    const int64_t xs[2] = {cx + x, cx - x};
    const int64_t ys[2] = {cy + y, cy - y};
    for (int64_t px : xs) {
      for (int64_t py : ys) {
        if (onScreen(px, py)) setPixel(planes, static_cast<int>(px), static_cast<int>(py), c);
      }
    }
  };
  if (ry == 0) {
    plot4(0, 0);
    return;
  }

  // Midpoint ellipse, decision values scaled by 4 to stay in integers.
  const int64_t rx2 = rx * rx;
  const int64_t ry2 = ry * ry;
  int64_t x = 0;
  int64_t y = ry;
  int64_t px = 0;            // 2 * ry2 * x
  int64_t py = 2 * rx2 * y;  // 2 * rx2 * y
  plot4(x, y);

  // Region 1: the slope is flatter than -1, x steps every time.
  int64_t p = 4 * ry2 - 4 * rx2 * ry + rx2;
  while (px < py) {
    ++x;
    px += 2 * ry2;
    if (p < 0) {
      p += 4 * (ry2 + px);
    } else {
      --y;
      py -= 2 * rx2;
      p += 4 * (ry2 + px - py);
    }
    plot4(x, y);
  }

  // Region 2: steeper, y steps every time.
  p = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
  while (y > 0) {
    --y;
    py -= 2 * rx2;
    if (p > 0) {
      p += 4 * (rx2 - py);
    } else {
      ++x;
      px += 2 * ry2;
      p += 4 * (rx2 - py + px);
    }
    plot4(x, y);
  }
}

}  // namespace zelvoria
