// A picture of EGA colour numbers, one byte per pixel, rows top to bottom.
#pragma once

#include <cstdint>
#include <vector>

namespace zelvoria::pcxart {

// Marks a pixel that a stamp leaves as it was; never written to a file.
inline constexpr std::uint8_t kTransparent = 0xFF;

class IndexedPicture {
 public:
  IndexedPicture() = default;
  IndexedPicture(int width, int height, std::uint8_t colour)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), colour) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  std::uint8_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, std::uint8_t colour) { pixels_[Index(x, y)] = colour; }

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace zelvoria::pcxart
