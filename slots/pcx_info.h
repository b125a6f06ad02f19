// The header of a PCX picture file: its rectangle, planes, palette and the
// display mode it suggests. Only the first 128 bytes are read.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "toolkit/dos_file_services.h"

namespace zelvoria {

inline constexpr std::size_t kPcxHeaderBytes = 128;
inline constexpr int kPcxManufacturer = 10;

// 16 entries of red, green, blue as the header stores them.
using PcxPalette = std::array<std::array<uint8_t, 3>, 16>;

struct PcxInfo {
  PcxPalette palette{};
  int16_t xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  int planes = 0;
  int mode = -1;  // BIOS video mode that suits the picture, -1 for none
};

// 0: read into `info`; -1: the file cannot be opened or holds fewer than 128
// bytes; -2: its first byte is not 10. On -1 and -2 `info` is unchanged.
int ReadPcxInfo(DosFileServices& files, std::string_view file_name, PcxInfo& info);

// The same for a header already in memory (128 bytes).
int DecodePcxHeader(std::span<const uint8_t, kPcxHeaderBytes> header, PcxInfo& info);

// The video mode for bits per pixel and the resolution words: 320 x 200 gives
// 1, 7 or 13 for 2, 1 or 8 bits; 640 wide gives 8, 9 or 12 for 200, 350 or
// 480 lines; anything else -1.
int PcxDisplayMode(int bits_per_pixel, int horizontal, int vertical);

// A 16-bit little-endian word of a byte buffer.
inline int16_t PcxWord(std::span<const uint8_t> bytes, std::size_t offset) {
  return static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

}  // namespace zelvoria
