// The adapter's ROM character sets: the IBM 8x8, 8x14 and 8x16 glyphs in
// code page 437 order. Each table holds 256 glyphs of `height` bytes, one
// byte per line, high bit = leftmost pixel; the glyph of code c starts at
// c * height. Generated at build time (tools/glyphs).
#pragma once

#include <cstdint>
#include <span>

namespace zelvoria {

std::span<const uint8_t> glyphs8x8();   // 2048 bytes
std::span<const uint8_t> glyphs8x14();  // 3584 bytes
std::span<const uint8_t> glyphs8x16();  // 4096 bytes

}  // namespace zelvoria
