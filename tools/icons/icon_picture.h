// A pixel grid blown up to a square icon: every grid pixel becomes a block
// of whole pixels, so the art stays sharp, and the grid sits in the middle
// with clear pixels around it when it does not fill the square.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/pcxart/indexed_picture.h"

namespace zelvoria::icons {

struct RgbaPicture {
  int side = 0;
  std::vector<std::uint8_t> rgba;  // four bytes a pixel, rows top to bottom
};

// Throws std::invalid_argument when the grid is larger than `side`.
RgbaPicture IconPicture(const pcxart::IndexedPicture& grid, int side);

// Throws std::runtime_error naming the reason.
void WriteRgbaPng(const std::filesystem::path& path, const RgbaPicture& picture);

}  // namespace zelvoria::icons
