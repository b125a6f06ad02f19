// One picture as the user sees it: the shown page as colour numbers, the
// palette that turns them into light, and the mouse pointer laid over it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zelvoria {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 350;

struct PointerImage {
  bool visible = false;
  int16_t x = 0;  // position of the hot spot in screen pixels
  int16_t y = 0;
  int16_t hot_x = 0;
  int16_t hot_y = 0;
  // One word per row, high bit = leftmost pixel. The screen mask is ANDed
  // into the picture, then the pointer mask is XORed.
  std::array<uint16_t, 16> screen_mask{};
  std::array<uint16_t, 16> pointer_mask{};
};

struct Frame {
  std::array<uint8_t, kScreenWidth * kScreenHeight> pixels{};  // colour numbers 0-15
  std::array<uint32_t, 16> palette{};                          // 0xRRGGBB per colour number
  PointerImage pointer;
};

// Lays the pointer over `pixels` (colour numbers), clipped to the screen.
void compositePointer(const PointerImage& pointer,
                      std::array<uint8_t, kScreenWidth * kScreenHeight>& pixels);

}  // namespace zelvoria
