#include "platform/frame.h"

namespace zelvoria {

void compositePointer(const PointerImage& pointer,
                      std::array<uint8_t, kScreenWidth * kScreenHeight>& pixels) {
  if (!pointer.visible) return;
  const int left = pointer.x - pointer.hot_x;
  const int top = pointer.y - pointer.hot_y;
  for (int row = 0; row < 16; ++row) {
    const int y = top + row;
    if (y < 0 || y >= kScreenHeight) continue;
    for (int col = 0; col < 16; ++col) {
      const int x = left + col;
      if (x < 0 || x >= kScreenWidth) continue;
      const uint16_t bit = static_cast<uint16_t>(0x8000u >> col);
      uint8_t& p = pixels[static_cast<std::size_t>(y) * kScreenWidth + x];
      if (!(pointer.screen_mask[row] & bit)) p = 0;
      if (pointer.pointer_mask[row] & bit) p ^= 0x0F;
    }
  }
}

}  // namespace zelvoria
