/*
 * Decodes the run-length data of a PCX file straight into a planar image held as plain bytes
 * behind a 6-byte header. The image must be allocated and its header set before LoadPcxImage runs,
 * because PlaneRowWriter takes the row length and the plane count from that header. BlockReader
 * supplies the file's bytes, LoadPcxImage expands the runs, and the writer places each byte until
 * the allocated bytes are used up.
 */
#include "slots/plane_image.h"

#include <algorithm>
#include <bit>
#include <string>

#include "slots/pcx_info.h"

namespace zelvoria {

namespace {

constexpr int kReadAccess = 0;
constexpr std::size_t kBlockBytes = 128;
constexpr uint8_t kRunMarker = 0xC0;
constexpr uint8_t kRunCount = 0x3F;

int RowBytes(int width) {
  return (width - 1) / 8 + 1;
}

// The file's bytes from offset 128 on, read in blocks as long as the
// previous read returned, until a read gives nothing or fails.
class BlockReader {
 public:
  BlockReader(DosFileServices& files, int handle) : files_(files), handle_(handle) {}

  // The first block: the header, or less at the end of a short file.
  std::string first() {
    fill();
    std::string header = buffer_;
    // Marks the block as used up, so next() goes on with the file's bytes after the header.
    at_ = buffer_.size();
    return header;
  }
  // False at the end of the data.
  bool next(uint8_t& byte) {
    if (at_ >= buffer_.size()) {
      if (buffer_.empty()) return false;
      fill();
      if (buffer_.empty()) return false;
    }
    byte = static_cast<uint8_t>(buffer_[at_++]);
    return true;
  }

 private:
  void fill() {
    buffer_.assign(request_, '\0');
    int count = 0;
    int error = 0;
    files_.FileRead(handle_, buffer_, count, error);
    // Error -1 keeps the bytes that did arrive; any other error counts as the end of the data.
    if (error != 0 && error != -1) count = 0;
    buffer_.resize(static_cast<std::size_t>(count));
    if (count > 0) request_ = static_cast<std::size_t>(count);
    at_ = 0;
  }

  DosFileServices& files_;
  int handle_;
  std::string buffer_ = std::string(1, '\0');  // not yet read
  std::size_t request_ = kBlockBytes;
  std::size_t at_ = 0;
};

}  // namespace

uint32_t PlaneImageSize(int x1, int y1, int x2, int y2, int planes) {
  const auto columns = static_cast<uint32_t>((x2 - x1) / 8 + 1);
  const auto rows = static_cast<uint32_t>(y2 - y1 + 1);
  // The 7 is the 6 header bytes plus 1 to round up. Sixteen pixels by 10 rows in 4 planes need 2 x
  // 10 x 4 = 80 bytes, and (80 + 7) / 2 = 43 words hold 86.
  return (columns * rows * static_cast<uint32_t>(planes) + 7) / 2;
}

PlaneImage AllocatePlaneImage(uint32_t words) {
  PlaneImage image;
  image.bytes.assign(std::size_t{words} * 2, 0);
  return image;
}

void SetPlaneImageHeader(PlaneImage& image, int x1, int y1, int x2, int y2, int plane_count,
                         int plane_mask) {
  if (image.bytes.size() < kPlaneImageHeaderBytes) image.bytes.resize(kPlaneImageHeaderBytes, 0);
  const auto width = static_cast<uint16_t>(x2 - x1 + 1);
  const auto height = static_cast<uint16_t>(y2 - y1 + 1);
  image.bytes[0] = static_cast<uint8_t>(width & 0xFF);
  image.bytes[1] = static_cast<uint8_t>(width >> 8);
  image.bytes[2] = static_cast<uint8_t>(height & 0xFF);
  image.bytes[3] = static_cast<uint8_t>(height >> 8);
  image.bytes[4] = static_cast<uint8_t>(plane_mask);
  image.bytes[5] = static_cast<uint8_t>(plane_count);
}

PlaneRowWriter::PlaneRowWriter(PlaneImage& image, int x, int y, int bytes_per_line)
    : image_(image), bytes_per_line_(bytes_per_line) {
  x = std::max(x, 0);
  y = std::max(y, 0);
  const int planes = std::popcount(static_cast<unsigned>(image.planeMask() & 0x0F));
  row_bytes_ = static_cast<std::size_t>(RowBytes(image.width()));
  // Each picture row holds one plane row per mask bit: with mask 15 and 2 bytes a row, y = 3
  // starts at 6 + 3 x 4 x 2 = 30.
  row_start_ = kPlaneImageHeaderBytes + static_cast<std::size_t>(y) * planes * row_bytes_;
  position_ = row_start_ + static_cast<std::size_t>(x / 8);
  shift_ = x % 8;
  keep_mask_ = static_cast<uint8_t>(0xFF >> shift_);
}

bool PlaneRowWriter::put(uint8_t value, int count) {
  std::vector<uint8_t>& bytes = image_.bytes;
  // With shift 3, B5 hex rotates to B6: the keep mask 1F puts its low five bits in this byte, and
  // the top three open the next one.
  const auto rotated = static_cast<uint8_t>((value >> shift_) | (value << (8 - shift_)));
  for (int i = 0; i < count; ++i) {
    if (full()) return false;
    bytes[position_] =
        static_cast<uint8_t>((bytes[position_] & ~keep_mask_) | (rotated & keep_mask_));
    if (shift_ != 0 && position_ + 1 < bytes.size()) {
      uint8_t& after = bytes[position_ + 1];
      after = static_cast<uint8_t>((after & keep_mask_) | (rotated & ~keep_mask_));
    }
    ++position_;
    // Counts the file's bytes, not the image's: with no shift, padding past the image row lands in
    // the next plane row, whose own bytes then overwrite it.
    if (++column_ == bytes_per_line_) {
      row_start_ += row_bytes_;
      position_ = row_start_;
      column_ = 0;
    }
  }
  return !full();
}

void LoadPcxImage(DosFileServices& files, std::string_view file_name, PlaneImage& image, int x,
                  int y, int& error) {
  int handle = 0;
  int open_error = 0;
  files.FileOpen(file_name, kReadAccess, 0, handle, open_error);
  if (open_error != 0) {
    error = open_error;
    return;
  }
  BlockReader reader(files, handle);
  const std::string header = reader.first();
  if (!header.empty()) {
    if (static_cast<uint8_t>(header[0]) != kPcxManufacturer) {
      error = -2;
    } else {
      error = 0;
      // A header cut short reads as zeros where it ends.
      const auto at = [&](std::size_t i) {
        return i < header.size() ? static_cast<uint8_t>(header[i]) : uint8_t{0};
      };
      const int bytes_per_line = static_cast<uint16_t>(at(66) | (at(67) << 8));
      PlaneRowWriter writer(image, x, y, bytes_per_line);
      uint8_t token = 0;
      while (!writer.full() && reader.next(token)) {
        int count = 1;
        uint8_t value = token;
        // Both top bits set mark a run: C5 then 07 stores 07 five times, while a count of 0 stores
        // nothing. Data that stops before the value drops the run.
        if ((token & kRunMarker) == kRunMarker) {
          count = token & kRunCount;
          if (!reader.next(value)) break;
        }
        writer.put(value, count);
      }
    }
  }
  files.FileClose(handle);
}

}  // namespace zelvoria
