// Helpers the display tests share: a display already in the graphics mode,
// the lit pixels of the drawn page, and snapshots of the whole memory.
#pragma once

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "platform/video/display.h"

namespace zelvoria::video_test {

using Pixel = std::pair<int, int>;  // x, y
using PixelSet = std::set<Pixel>;

inline Display graphicsDisplay() {
  Display display;
  display.setMode(Display::kGraphicsMode);
  return display;
}

// Every pixel of the drawn page that is not colour `background`.
inline PixelSet litPixels(const Display& display, int background = 0) {
  PixelSet lit;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (display.point(x, y) != background) lit.insert({x, y});
    }
  }
  return lit;
}

using Memory = std::array<std::vector<uint8_t>, Ega::kPlaneCount>;

inline Memory snapshot(const Display& display) {
  Memory memory;
  for (int p = 0; p < Ega::kPlaneCount; ++p) {
    const uint8_t* plane = display.ega().plane(p);
    memory[static_cast<std::size_t>(p)].assign(plane, plane + Ega::kPlaneBytes);
  }
  return memory;
}

}  // namespace zelvoria::video_test
