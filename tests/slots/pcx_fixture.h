// Small PCX files made in the tests, and the colours of a decoded planar
// image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slots/plane_image.h"

namespace zelvoria::testing {

struct PcxHeader {
  int xmin = 0, ymin = 0, xmax = 7, ymax = 0;
  int planes = 4;
  int bytes_per_line = 2;
  int bits_per_pixel = 1;
  int hres = 640, vres = 350;
  uint8_t manufacturer = 10;
};

inline void PutWord(std::string& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// The 128-byte header, palette entry i = (i, 2i, 3i).
inline std::string PcxHeaderBytes(const PcxHeader& h) {
  std::string bytes(128, '\0');
  bytes[0] = static_cast<char>(h.manufacturer);
  bytes[1] = 5;
  bytes[2] = 1;
  bytes[3] = static_cast<char>(h.bits_per_pixel);
  PutWord(bytes, 4, h.xmin);
  PutWord(bytes, 6, h.ymin);
  PutWord(bytes, 8, h.xmax);
  PutWord(bytes, 10, h.ymax);
  PutWord(bytes, 12, h.hres);
  PutWord(bytes, 14, h.vres);
  for (int i = 0; i < 16; ++i) {
    bytes[static_cast<std::size_t>(16 + 3 * i)] = static_cast<char>(i);
    bytes[static_cast<std::size_t>(17 + 3 * i)] = static_cast<char>(2 * i);
    bytes[static_cast<std::size_t>(18 + 3 * i)] = static_cast<char>(3 * i);
  }
  bytes[65] = static_cast<char>(h.planes);
  PutWord(bytes, 66, h.bytes_per_line);
  return bytes;
}

// Run-length data for raw bytes: one byte each, a C1h pair for the bytes
// that look like run markers.
inline std::string PcxEncode(const std::vector<uint8_t>& raw) {
  std::string out;
  for (uint8_t b : raw) {
    if (b >= 0xC0) out += static_cast<char>(0xC1);
    out += static_cast<char>(b);
  }
  return out;
}

// Scan lines for a picture given as colours, `width` pixels a row: each
// line holds planes 0-3, `bytes_per_line` bytes each (zero padding).
inline std::vector<uint8_t> PcxScanLines(const std::vector<std::vector<int>>& rows,
                                         int bytes_per_line) {
  std::vector<uint8_t> raw;
  for (const std::vector<int>& row : rows) {
    for (int plane = 0; plane < 4; ++plane) {
      for (int b = 0; b < bytes_per_line; ++b) {
        uint8_t bits = 0;
        for (int i = 0; i < 8; ++i) {
          const std::size_t x = static_cast<std::size_t>(b * 8 + i);
          if (x < row.size() && (row[x] & (1 << plane))) bits |= static_cast<uint8_t>(0x80 >> i);
        }
        raw.push_back(bits);
      }
    }
  }
  return raw;
}

// The colour of image pixel (x, y) of a four-plane image.
inline int ImageColour(const PlaneImage& image, int x, int y) {
  const std::size_t row_bytes = static_cast<std::size_t>((image.width() - 1) / 8 + 1);
  int colour = 0;
  for (int plane = 0; plane < 4; ++plane) {
    const std::size_t at =
        kPlaneImageHeaderBytes +
        (static_cast<std::size_t>(y) * 4 + static_cast<std::size_t>(plane)) * row_bytes +
        static_cast<std::size_t>(x / 8);
    if (image.bytes.at(at) & (0x80 >> (x % 8))) colour |= 1 << plane;
  }
  return colour;
}

// A test pattern: colour (x + 3y) mod 16 at (x, y).
inline std::vector<std::vector<int>> Pattern(int width, int height) {
  std::vector<std::vector<int>> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) rows[static_cast<std::size_t>(y)].push_back((x + 3 * y) % 16);
  }
  return rows;
}

}  // namespace zelvoria::testing
