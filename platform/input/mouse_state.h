// Everything the mouse driver remembers between calls, and the byte layout
// in which functions 22 and 23 save and restore it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/input/pointer_shape.h"

namespace zelvoria {

struct MouseState {
  int16_t x = 0;  // pointer position in screen pixels
  int16_t y = 0;
  int16_t min_x = 0;  // limits, both ends included
  int16_t max_x = 0;
  int16_t min_y = 0;
  int16_t max_y = 0;
  int16_t show_level = -1;  // the pointer shows only at 0
  PointerShape shape;
  int16_t mickeys_x = 8;  // mickeys per 8 pixels
  int16_t mickeys_y = 16;

  bool operator==(const MouseState&) const = default;
};

// Bytes of a saved state: 11 words of values and 32 mask words, little-endian.
inline constexpr std::size_t kMouseStateBytes = 2 * (11 + 32);

// What a reset gives: pointer hidden and centred, limits the whole screen,
// the arrow pointer and the default mickey ratios.
MouseState resetMouseState();

void saveMouseState(const MouseState& state, std::span<uint8_t, kMouseStateBytes> out);
MouseState loadMouseState(std::span<const uint8_t, kMouseStateBytes> in);

}  // namespace zelvoria
