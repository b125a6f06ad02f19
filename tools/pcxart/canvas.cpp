#include "tools/pcxart/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zelvoria::pcxart {

void Canvas::Plot(int x, int y, std::uint8_t colour) {
  if (!picture_.Contains(x, y)) {
    stray_ = true;
    return;
  }
  picture_.Set(x, y, colour);
}

bool Canvas::TakeStrayFlag() {
  return std::exchange(stray_, false);
}

void Canvas::Fill(const Rect& r, std::uint8_t colour) {
  for (int y = r.y1; y <= r.y2; ++y) {
    for (int x = r.x1; x <= r.x2; ++x) Plot(x, y, colour);
  }
}

void Canvas::Frame(const Rect& r, std::uint8_t colour, int width) {
  for (int k = 0; k < width; ++k) {
    Fill({r.x1, r.y1 + k, r.x2, r.y1 + k}, colour);
    Fill({r.x1, r.y2 - k, r.x2, r.y2 - k}, colour);
    Fill({r.x1 + k, r.y1, r.x1 + k, r.y2}, colour);
    Fill({r.x2 - k, r.y1, r.x2 - k, r.y2}, colour);
  }
}

void Canvas::Bevel(const Rect& r, std::uint8_t light, std::uint8_t dark, int width) {
  for (int k = 0; k < width; ++k) {
    Fill({r.x1, r.y1 + k, r.x2 - k, r.y1 + k}, light);
    Fill({r.x1 + k, r.y1, r.x1 + k, r.y2 - k}, light);
  }
  for (int k = 0; k < width; ++k) {
    Fill({r.x1 + k + 1, r.y2 - k, r.x2, r.y2 - k}, dark);
    Fill({r.x2 - k, r.y1 + k + 1, r.x2 - k, r.y2}, dark);
  }
}

void Canvas::PaintShape(const Rect& r, const InsideTest& inside, std::uint8_t colour,
                        bool edge_only) {
  const auto in = [&](int x, int y) {
    return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2 && inside(x, y);
  };
  for (int y = r.y1; y <= r.y2; ++y) {
    for (int x = r.x1; x <= r.x2; ++x) {
      if (!in(x, y)) continue;
      const bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
      if (!edge_only || edge) Plot(x, y, colour);
    }
  }
}

void Canvas::RoundRect(const Rect& r, int radius, std::uint8_t colour, bool edge_only) {
  const int limit = radius * radius + radius;  // rounder than r*r: no lone corner pixels
  PaintShape(
      r,
      [&](int x, int y) {
        const int cx = std::clamp(x, r.x1 + radius, r.x2 - radius);
        const int cy = std::clamp(y, r.y1 + radius, r.y2 - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= limit;
      },
      colour, edge_only);
}

void Canvas::Oval(const Rect& r, std::uint8_t colour, bool edge_only) {
  // Measured from pixel centres, so the oval is symmetric in its box.
  const double cx = (r.x1 + r.x2 + 1) / 2.0;
  const double cy = (r.y1 + r.y2 + 1) / 2.0;
  const double a = (r.x2 - r.x1 + 1) / 2.0;
  const double b = (r.y2 - r.y1 + 1) / 2.0;
  PaintShape(
      r,
      [&](int x, int y) {
        const double nx = (x + 0.5 - cx) / a;
        const double ny = (y + 0.5 - cy) / b;
        return nx * nx + ny * ny <= 1.0;
      },
      colour, edge_only);
}

void Canvas::Bands(const Rect& r, const std::vector<std::uint8_t>& colours, bool horizontal) {
  const int n = static_cast<int>(colours.size());
  const int span = horizontal ? r.y2 - r.y1 + 1 : r.x2 - r.x1 + 1;
  for (int i = 0; i < n; ++i) {
    const int from = i * span / n;
    const int to = (i + 1) * span / n - 1;
    const auto colour = colours[static_cast<std::size_t>(i)];
    if (horizontal) {
      Fill({r.x1, r.y1 + from, r.x2, r.y1 + to}, colour);
    } else {
      Fill({r.x1 + from, r.y1, r.x1 + to, r.y2}, colour);
    }
  }
}

void Canvas::Line(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Plot(x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void Canvas::Stamp(int x, int y, const IndexedPicture& stamp, std::uint8_t skip) {
  for (int sy = 0; sy < stamp.height(); ++sy) {
    for (int sx = 0; sx < stamp.width(); ++sx) {
      const std::uint8_t colour = stamp.At(sx, sy);
      if (colour != kTransparent && colour != skip) Plot(x + sx, y + sy, colour);
    }
  }
}

}  // namespace zelvoria::pcxart
