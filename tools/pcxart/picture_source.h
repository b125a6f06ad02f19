// Reads a picture source of either kind, chosen by its file name:
// "*.grid" is a pixel grid, "*.scene" a list of drawing commands.
#pragma once

#include <filesystem>

#include "tools/pcxart/indexed_picture.h"

namespace zelvoria::pcxart {

IndexedPicture ReadPictureSource(const std::filesystem::path& path);

}  // namespace zelvoria::pcxart
