// Writes a picture as a 16-colour PCX file: version 5, RLE, four bit planes
// of one bit per pixel, the EGA palette in the header.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/pcxart/indexed_picture.h"

namespace zelvoria::pcxart {

inline constexpr int kPcxHeaderBytes = 128;
inline constexpr int kPcxPlanes = 4;

// Bytes per plane line: enough for the width, rounded up to an even count
// as the format requires.
int PcxBytesPerLine(int width);

// The whole file. Every pixel must be a colour 0-15.
std::vector<std::uint8_t> EncodePcx(const IndexedPicture& picture);

}  // namespace zelvoria::pcxart
