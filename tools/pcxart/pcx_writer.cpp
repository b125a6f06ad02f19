#include "tools/pcxart/pcx_writer.h"

#include <stdexcept>

#include "tools/pcxart/ega_colours.h"

namespace zelvoria::pcxart {
namespace {

constexpr std::uint8_t kManufacturer = 10;
constexpr std::uint8_t kVersion = 5;
constexpr std::uint8_t kRunLengthEncoding = 1;
constexpr std::uint8_t kBitsPerPixel = 1;
constexpr int kHorizontalDpi = 640;
constexpr int kVerticalDpi = 350;
constexpr std::uint16_t kColourPaletteInfo = 1;
constexpr int kMaxRun = 63;
constexpr std::uint8_t kRunMarker = 0xC0;

void PutWord(std::vector<std::uint8_t>& out, std::size_t offset, int value) {
  out[offset] = static_cast<std::uint8_t>(value & 0xFF);
  out[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

std::vector<std::uint8_t> Header(const IndexedPicture& picture) {
  std::vector<std::uint8_t> header(kPcxHeaderBytes, 0);
  header[0] = kManufacturer;
  header[1] = kVersion;
  header[2] = kRunLengthEncoding;
  header[3] = kBitsPerPixel;
  PutWord(header, 4, 0);
  PutWord(header, 6, 0);
  PutWord(header, 8, picture.width() - 1);
  PutWord(header, 10, picture.height() - 1);
  PutWord(header, 12, kHorizontalDpi);
  PutWord(header, 14, kVerticalDpi);
  const auto& palette = EgaPalette();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    header[16 + 3 * i] = palette[i].red;
    header[17 + 3 * i] = palette[i].green;
    header[18 + 3 * i] = palette[i].blue;
  }
  header[65] = kPcxPlanes;
  PutWord(header, 66, PcxBytesPerLine(picture.width()));
  PutWord(header, 68, kColourPaletteInfo);
  return header;
}

// One plane of one row, leftmost pixel in the top bit, padded with zeros.
std::vector<std::uint8_t> PlaneLine(const IndexedPicture& picture, int y, int plane) {
  std::vector<std::uint8_t> line(static_cast<std::size_t>(PcxBytesPerLine(picture.width())), 0);
  for (int x = 0; x < picture.width(); ++x) {
    const std::uint8_t colour = picture.At(x, y);
    if (colour >= kEgaColourCount) {
      throw std::invalid_argument("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                  ") has no colour (a transparent stamp pixel?)");
    }
    if ((colour >> plane) & 1) {
      line[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
  }
  return line;
}

// Runs stop at the end of each plane line, so none crosses a scan line.
// A single byte below C0 hex is stored as itself; anything else as a
// count byte and the value.
void AppendRunLength(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& line) {
  std::size_t i = 0;
  while (i < line.size()) {
    const std::uint8_t value = line[i];
    std::size_t run = 1;
    while (i + run < line.size() && line[i + run] == value && run < kMaxRun) ++run;
    if (run == 1 && value < kRunMarker) {
      out.push_back(value);
    } else {
      out.push_back(static_cast<std::uint8_t>(kRunMarker | run));
      out.push_back(value);
    }
    i += run;
  }
}

}  // namespace

int PcxBytesPerLine(int width) {
  const int bytes = (width + 7) / 8;
  return bytes + (bytes % 2);
}

std::vector<std::uint8_t> EncodePcx(const IndexedPicture& picture) {
  if (picture.width() < 1 || picture.height() < 1 || picture.width() > 0xFFFF ||
      picture.height() > 0xFFFF) {
    throw std::invalid_argument("picture size out of range");
  }
  std::vector<std::uint8_t> out = Header(picture);
  for (int y = 0; y < picture.height(); ++y) {
    for (int plane = 0; plane < kPcxPlanes; ++plane) {
      AppendRunLength(out, PlaneLine(picture, y, plane));
    }
  }
  return out;
}

}  // namespace zelvoria::pcxart
