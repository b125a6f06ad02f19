#include "toolkit/mouse_pointers.h"

#include <array>
#include <string_view>

namespace zelvoria {
namespace {

using Picture = std::array<std::string_view, 16>;

// 'X' white, anything else transparent.
constexpr Picture kArrowPicture{
    "",
    " X",
    " XX",
    " XXX",
    " XXXX",
    " XXXXX",
    " XXXXXX",
    " XXXXXXX",
    " XXXXXXXX",
    " XXXXXXXXX",
    " XXXXXXXXXX",
    " XXXXXXXXXXX",
    " XXXXXXXXXXXX",
    "     XXX",
    "      XXX",
    "       XXX",
};

constexpr Picture kHandPicture{
    "",
    "     X",
    "    XXX",
    "    XXX",
    "    XXX",
    "    XXXXXXXXX",
    "    XXXXXXXXXX",
    " XX XXXXXXXXXX",
    " XXXXXXXXXXXXX",
    "  XXXXXXXXXXXX",
    "  XXXXXXXXXXXX",
    "   XXXXXXXXXXX",
    "    XXXXXXXXX",
    "     XXXXXXXX",
    "     XXXXXXXX",
    "",
};

PointerShape fromPicture(int16_t hot_x, int16_t hot_y, const Picture& picture) {
  PointerShape shape;
  shape.hot_x = hot_x;
  shape.hot_y = hot_y;
  for (std::size_t row = 0; row < picture.size(); ++row) {
    uint16_t white = 0;
    for (std::size_t col = 0; col < picture[row].size() && col < 16; ++col) {
      if (picture[row][col] == 'X') white = static_cast<uint16_t>(white | (0x8000u >> col));
    }
    shape.screen_mask[row] = static_cast<uint16_t>(~white);
    shape.pointer_mask[row] = white;
  }
  return shape;
}

}  // namespace

PointerShape ArrowPointer() {
  return fromPicture(1, 1, kArrowPicture);
}

PointerShape SquarePointer() {
  PointerShape shape;
  shape.hot_x = 8;
  shape.hot_y = 8;
  shape.screen_mask = {0xFFFF, 0x8001, 0x8001, 0x9FF9, 0x9FF9, 0x9FF9, 0x9FF9, 0x9FF9,
                       0x9FF9, 0x9FF9, 0x9FF9, 0x9FF9, 0x9FF9, 0x8001, 0x8001, 0xFFFF};
  shape.pointer_mask = {0x0000, 0x7FFE, 0x7FFE, 0x6006, 0x6006, 0x6006, 0x6006, 0x6006,
                        0x6006, 0x6006, 0x6006, 0x6006, 0x6006, 0x7FFE, 0x7FFE, 0x0000};
  return shape;
}

PointerShape HandPointer() {
  return fromPicture(5, 1, kHandPicture);
}

}  // namespace zelvoria
