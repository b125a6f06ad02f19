// The in-memory planar picture of the slot machine and the two operations
// that fill it: a 6-byte header (width and height as 16-bit words, plane
// mask, plane count), then the rows from the top, each holding one plane row
// of B = (width - 1) / 8 + 1 bytes for every plane in the mask, planes in
// order 0-3, the leftmost pixel in the top bit.
//
// The bytes are only ever reached through bounds-checked steps: an image
// whose header promises more rows than were allocated (a picture file that
// is smaller than its header says) keeps every read and write inside what
// was allocated.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "toolkit/dos_file_services.h"

namespace zelvoria {

inline constexpr std::size_t kPlaneImageHeaderBytes = 6;

struct PlaneImage {
  std::vector<uint8_t> bytes;  // header and data, as allocated

  int width() const { return word(0); }
  int height() const { return word(2); }
  uint8_t planeMask() const { return bytes.size() > 4 ? bytes[4] : 0; }
  uint8_t planeCount() const { return bytes.size() > 5 ? bytes[5] : 0; }
  // Bytes after the header.
  std::size_t dataBytes() const {
    return bytes.size() > kPlaneImageHeaderBytes ? bytes.size() - kPlaneImageHeaderBytes : 0;
  }

 private:
  int word(std::size_t at) const {
    if (bytes.size() < at + 2) return 0;
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
  }
};

// 16-bit words for a picture of (x1, y1)-(x2, y2) with `planes` planes, the
// header included: (((x2 - x1) / 8 + 1) x (y2 - y1 + 1) x planes + 7) / 2 in
// unsigned 32-bit arithmetic.
uint32_t PlaneImageSize(int x1, int y1, int x2, int y2, int planes);

// An image of `words` 16-bit words, all zero.
PlaneImage AllocatePlaneImage(uint32_t words);

// Writes the header (the image must hold at least 6 bytes): width x2 - x1 + 1,
// height y2 - y1 + 1, the plane mask and the plane count.
void SetPlaneImageHeader(PlaneImage& image, int x1, int y1, int x2, int y2, int plane_count,
                         int plane_mask);

// Decodes the run-length data of a PCX file into the image, whose header is
// set, with the file's first pixel at image pixel (x, y). `error`: 0 decoded,
// -2 the first byte is not 10, or the DOS code of the failed open; an empty
// file leaves it as it was. Bytes that would fall outside the image are
// dropped and decoding stops when the image is full.
void LoadPcxImage(DosFileServices& files, std::string_view file_name, PlaneImage& image, int x,
                  int y, int& error);

// The writes of one decoded value: rotated right by the bit shift of the
// start column, the value's bits go under the keep mask of the byte at the
// write position and outside it in the byte after it.
class PlaneRowWriter {
 public:
  // `bytes_per_line` is the file's count of bytes per plane line.
  PlaneRowWriter(PlaneImage& image, int x, int y, int bytes_per_line);
  // Stores `value` `count` times; false once the image is full.
  bool put(uint8_t value, int count);
  bool full() const { return position_ >= image_.bytes.size(); }

 private:
  PlaneImage& image_;
  std::size_t row_bytes_;  // B
  std::size_t row_start_;  // the plane row being filled
  std::size_t position_;
  int shift_;
  uint8_t keep_mask_;
  int bytes_per_line_;  // L
  int column_ = 0;
};

}  // namespace zelvoria
