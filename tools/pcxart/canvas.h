// Drawing operations of the scene renderer on an IndexedPicture. Every
// coordinate is a pixel of the picture, corners inclusive. A pixel that
// would fall outside the picture is not drawn but remembered, so that the
// scene can point at the line that went astray.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/pcxart/indexed_picture.h"

namespace zelvoria::pcxart {

struct Rect {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

class Canvas {
 public:
  explicit Canvas(IndexedPicture& picture) : picture_(picture) {}

  void Plot(int x, int y, std::uint8_t colour);

  // True when a Plot since the last call fell outside; clears the flag.
  bool TakeStrayFlag();

  void Fill(const Rect& r, std::uint8_t colour);
  // A frame `width` pixels thick just inside the rectangle's edge.
  void Frame(const Rect& r, std::uint8_t colour, int width);
  // Top and left edges in `light`, then bottom and right in `dark`.
  void Bevel(const Rect& r, std::uint8_t light, std::uint8_t dark, int width);
  void RoundRect(const Rect& r, int radius, std::uint8_t colour, bool edge_only);
  // The ellipse that fits the rectangle.
  void Oval(const Rect& r, std::uint8_t colour, bool edge_only);
  // Equal bands, top to bottom (horizontal) or left to right.
  void Bands(const Rect& r, const std::vector<std::uint8_t>& colours, bool horizontal);
  void Line(int x1, int y1, int x2, int y2, std::uint8_t colour);
  // The pixels of `stamp` with its top-left corner at (x, y), except
  // transparent ones and those of the colour `skip`.
  void Stamp(int x, int y, const IndexedPicture& stamp, std::uint8_t skip);

 private:
  using InsideTest = std::function<bool(int x, int y)>;
  // Plots the pixels of r for which inside() holds; with edge_only, only
  // those with a 4-neighbour outside the shape.
  void PaintShape(const Rect& r, const InsideTest& inside, std::uint8_t colour, bool edge_only);

  IndexedPicture& picture_;
  bool stray_ = false;
};

}  // namespace zelvoria::pcxart
