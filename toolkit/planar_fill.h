// Addressing of the 640 x 350 planar page and solid rectangles written a
// whole byte at a time, shared by the toolkit's drawing operations.
#pragma once

#include <cstdint>

#include "platform/frame.h"
#include "toolkit/planar_writer.h"

namespace zelvoria {

inline constexpr int kPlanarBytesPerRow = kScreenWidth / 8;

inline bool onScreen(int x, int y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

// The display byte of on-screen pixel (x, y); its bit is 7 - x % 8.
inline uint16_t pixelByte(uint16_t page_offset, int x, int y) {
  return static_cast<uint16_t>(page_offset + y * kPlanarBytesPerRow + x / 8);
}

inline uint8_t pixelBit(int x) {
  return static_cast<uint8_t>(0x80u >> (x & 7));
}

// Paints (xa, ya)-(xb, yb), both corners included, in the writer's colour,
// limited to the screen; an empty or off-screen rectangle paints nothing.
void fillRectangle(PlanarWriter& writer, uint16_t page_offset, int xa, int ya, int xb, int yb);

}  // namespace zelvoria
