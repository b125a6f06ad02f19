// Turns one plane byte (8 pixels, leftmost in the high bit) into eight
// pixel bytes at once: byte i of the result, in memory order, is 1 where
// pixel i's bit is set. Shifting the result left by p places the bit as
// plane p's share of each pixel's colour number.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace zelvoria {

constexpr std::array<uint64_t, 256> makePixelSpread() {
  std::array<uint64_t, 256> table{};
  for (int value = 0; value < 256; ++value) {
    std::array<uint8_t, 8> pixels{};
    for (int i = 0; i < 8; ++i) pixels[static_cast<std::size_t>(i)] = (value >> (7 - i)) & 1;
    table[static_cast<std::size_t>(value)] = std::bit_cast<uint64_t>(pixels);
  }
  return table;
}

inline constexpr std::array<uint64_t, 256> kPixelSpread = makePixelSpread();

// The same eight bytes repeated: one colour for all eight pixels.
constexpr uint64_t repeatByte(uint8_t value) {
  return uint64_t{value} * 0x0101010101010101ull;
}

}  // namespace zelvoria
