// Pixel grids: a picture written out as rows of colour letters.
//
//   # comment lines start with '#'
//   size 28 30          width and height in pixels
//   background m        the colour that '.' stands for, or "none" for a
//                       stamp whose '.' pixels are transparent
//   grid                then exactly `height` rows of `width` characters
//
// Letters are those of ega_colours.h.
#pragma once

#include <filesystem>

#include "tools/pcxart/indexed_picture.h"
#include "tools/pcxart/source_lines.h"

namespace zelvoria::pcxart {

IndexedPicture ReadPixelGrid(const SourceText& source);
IndexedPicture ReadPixelGrid(const std::filesystem::path& path);

}  // namespace zelvoria::pcxart
