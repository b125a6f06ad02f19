// A graphics pointer shape as the mouse driver keeps it: hot spot and the
// AND (screen) and XOR (pointer) masks, one word per row, high bit leftmost.
#pragma once

#include <array>
#include <cstdint>

namespace zelvoria {

struct PointerShape {
  int16_t hot_x = 0;
  int16_t hot_y = 0;
  std::array<uint16_t, 16> screen_mask{};
  std::array<uint16_t, 16> pointer_mask{};

  bool operator==(const PointerShape&) const = default;
};

// The driver's own pointer after a reset: a left-leaning arrow, white with a
// black rim, its hot spot at the tip (0, 0).
PointerShape defaultArrowPointer();

}  // namespace zelvoria
