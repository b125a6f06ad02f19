#include "platform/input/pointer_shape.h"

#include <string_view>

namespace zelvoria {
namespace {

// 'X' black, '.' white, ' ' transparent.
constexpr std::array<std::string_view, 16> kArrowPicture{
    "XX",       "X.X",       "X..X",       "X...X",       "X....X",  "X.....X",
    "X......X", "X.......X", "X........X", "X.....XXXXX", "X..X..X", "X.X X..X",
    "XX  X..X", "     X..X", "     X..X",  "      XXX",
};

}  // namespace

PointerShape defaultArrowPointer() {
  PointerShape shape;
  for (std::size_t row = 0; row < kArrowPicture.size(); ++row) {
    uint16_t screen = 0xFFFF;
    uint16_t pointer = 0;
    const std::string_view line = kArrowPicture[row];
    for (std::size_t col = 0; col < line.size(); ++col) {
      const uint16_t bit = static_cast<uint16_t>(0x8000u >> col);
      if (line[col] == ' ') continue;
      screen = static_cast<uint16_t>(screen & ~bit);
      if (line[col] == '.') pointer = static_cast<uint16_t>(pointer | bit);
    }
    shape.screen_mask[row] = screen;
    shape.pointer_mask[row] = pointer;
  }
  return shape;
}

}  // namespace zelvoria
