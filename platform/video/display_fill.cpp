// Flood fill of the drawn page: the 4-connected area around a start point
// up to the border colour or the screen's edge. Span by span with an
// explicit stack, so even a whole-screen fill needs no deep recursion.
#include <utility>
#include <vector>

#include "platform/video/display.h"

namespace zelvoria {

void Display::paint(int x, int y, int fill, int border) {
  if (!graphics() || x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  const uint8_t fill_colour = static_cast<uint8_t>(fill & 0x0F);
  const uint8_t border_colour = static_cast<uint8_t>(border & 0x0F);
  if (pixelAt(x, y) == border_colour) return;

  // Filled pixels are remembered apart from their colour, so a fill colour
  // that already appears inside the area does not stop the fill.
  std::vector<uint8_t> done(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
  auto open = [&](int px, int py) {
    return !done[static_cast<std::size_t>(py) * kScreenWidth + px] &&
           pixelAt(px, py) != border_colour;
  };

  const PagePlanes planes = drawPlanes();
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    const auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!open(sx, sy)) continue;
    int left = sx;
    while (left > 0 && open(left - 1, sy)) --left;
    int right = sx;
    while (right < kScreenWidth - 1 && open(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px)
      done[static_cast<std::size_t>(sy) * kScreenWidth + px] = 1;
    fillSpan(planes, sy, left, right, fill_colour);

    // One seed for every run of open pixels in the rows above and below.
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= kScreenHeight) continue;
      bool in_run = false;
      for (int px = left; px <= right; ++px) {
        const bool is_open = open(px, ny);
        if (is_open && !in_run) seeds.emplace_back(px, ny);
        in_run = is_open;
      }
    }
  }
}

}  // namespace zelvoria
