/*
 * Reads the start of a PCX file and unpacks it into a PcxInfo. ReadPcxInfo fetches the 128 bytes
 * and closes the file, and DecodePcxHeader checks the first byte before it fills any field, asking
 * PcxDisplayMode for the mode.
 */
#include "slots/pcx_info.h"

#include <string>

namespace zelvoria {

namespace {

constexpr int kReadAccess = 0;
constexpr int kDenyWrite = 2;

}  // namespace

int PcxDisplayMode(int bits_per_pixel, int horizontal, int vertical) {
  if (horizontal == 320 && vertical == 200) {
    switch (bits_per_pixel) {
      case 2:
        return 1;
      case 1:
        return 7;
      case 8:
        return 13;
      default:
        return -1;
    }
  }
  // The depth plays no part at this width: 640 x 350 gives 9 for any bits per pixel.
  if (horizontal == 640) {
    if (vertical == 200) return 8;
    if (vertical == 350) return 9;
    if (vertical == 480) return 12;
  }
  return -1;
}

int DecodePcxHeader(std::span<const uint8_t, kPcxHeaderBytes> header, PcxInfo& info) {
  if (header[0] != kPcxManufacturer) return -2;
  info.xmin = PcxWord(header, 4);
  info.ymin = PcxWord(header, 6);
  info.xmax = PcxWord(header, 8);
  info.ymax = PcxWord(header, 10);
  info.planes = header[65];
  info.mode = PcxDisplayMode(header[3], PcxWord(header, 12), PcxWord(header, 14));
  for (std::size_t i = 0; i < info.palette.size(); ++i) {
    // Entry i starts at byte 16 + 3i, so entry 15 takes bytes 61 to 63 and the palette ends there.
    for (std::size_t c = 0; c < 3; ++c) info.palette[i][c] = header[16 + 3 * i + c];
  }
  return 0;
}

int ReadPcxInfo(DosFileServices& files, std::string_view file_name, PcxInfo& info) {
  int handle = 0;
  int error = 0;
  files.FileOpen(file_name, kReadAccess, kDenyWrite, handle, error);
  if (error != 0) return -1;
  std::string buffer(kPcxHeaderBytes, '\0');
  int count = 0;
  files.FileRead(handle, buffer, count, error);
  // Closed before the error is looked at, so a failed read does not keep the handle open.
  files.FileClose(handle);
  if (error != 0) return -1;
  const std::span<const uint8_t, kPcxHeaderBytes> header(
      reinterpret_cast<const uint8_t*>(buffer.data()), kPcxHeaderBytes);
  return DecodePcxHeader(header, info);
}

}  // namespace zelvoria
