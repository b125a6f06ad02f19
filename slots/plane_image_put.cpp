/*
 * Writes a planar image into EGA display memory byte by byte, row by row and, within a row, plane
 * by plane, the order in which the image data is consumed. For each screen byte it builds a mask
 * from the rectangle's edges and from the image bytes that exist, and changes only the pixels in
 * that mask. The port settings belong to a scope object whose destructor restores them on every
 * way out once it is made, the early return inside the loop included.
 */
#include "slots/plane_image_put.h"

#include <cstddef>

#include "platform/video/ega.h"

namespace zelvoria {

namespace {

constexpr uint8_t kMapMask = 2;
constexpr uint8_t kBitMask = 8;
constexpr int kBytesPerRow = 80;
constexpr int kRows = 350;

class AdapterMasks {
 public:
  explicit AdapterMasks(Machine& machine) : machine_(machine) {}
  ~AdapterMasks() {
    mapMask(0x0F);
    bitMask(0xFF);
  }
  void mapMask(uint8_t planes) {
    machine_.outPort(Ega::kSequencerIndexPort, kMapMask);
    machine_.outPort(Ega::kSequencerDataPort, planes);
  }
  void bitMask(uint8_t mask) {
    // The cached value starts at FFh, so the register must hold FFh when the object is made. Inner
    // bytes of a row then cost no port writes.
    if (mask == bit_mask_) return;
    machine_.outPort(Ega::kGraphicsIndexPort, kBitMask);
    machine_.outPort(Ega::kGraphicsDataPort, mask);
    bit_mask_ = mask;
  }

 private:
  Machine& machine_;
  uint8_t bit_mask_ = 0xFF;
};

}  // namespace

void PutPlaneImage(PlanarDrawing& draw, const PlaneImage& image, int x1, int y1, int x2, int y2) {
  // A rectangle reaching past the sides of the screen is refused whole, whereas rows above or
  // below it are skipped one by one.
  if (x1 < 0 || x2 < x1 || x2 >= kBytesPerRow * 8 || y2 < y1) return;
  Machine& machine = draw.machine();
  // The two counts can differ: x1 = 86, x2 = 140 touches 17 - 10 + 1 = 8 screen bytes but uses 54
  // / 8 + 1 = 7 image bytes. There shift is 6, left_mask 03h and right_mask F8h.
  const int screen_bytes = x2 / 8 - x1 / 8 + 1;  // N
  const int image_bytes = (x2 - x1) / 8 + 1;     // M
  const int shift = x1 % 8;
  const auto left_mask = static_cast<uint8_t>(0xFF >> shift);
  const auto right_mask = static_cast<uint8_t>(0xFF << (7 - x2 % 8));
  // Where the previous image byte's low bits and the next one's high bits
  // land in a screen byte.
  const auto from_previous = static_cast<uint8_t>(~left_mask);
  const auto from_next = left_mask;
  const uint8_t plane_mask = (image.planeMask() & 0x0F) == 0 ? 0x0F : image.planeMask() & 0x0F;
  const std::vector<uint8_t>& bytes = image.bytes;

  AdapterMasks registers(machine);
  std::size_t row = kPlaneImageHeaderBytes;  // the next plane row of the image
  for (int y = y1; y <= y2; ++y) {
    for (int plane = 0; plane < 4; ++plane) {
      // A plane outside the mask takes no bytes from the image, so row must not move on for it.
      if ((plane_mask & (1 << plane)) == 0) continue;
      const std::size_t data = row;
      // Stepped before the screen test below, so that a clipped row still uses up its data and
      // later rows stay aligned.
      row += static_cast<std::size_t>(image_bytes);
      if (data >= bytes.size()) return;  // nothing more of the image to draw
      if (y < 0 || y >= kRows) continue;
      registers.mapMask(static_cast<uint8_t>(1 << plane));
      const auto line = static_cast<uint16_t>(draw.PageOffset() + y * kBytesPerRow + x1 / 8);
      for (int j = 0; j < screen_bytes; ++j) {
        uint8_t mask = 0xFF;
        if (j == 0) mask &= left_mask;
        if (j == screen_bytes - 1) mask &= right_mask;
        uint8_t value = 0;
        const std::size_t next = data + static_cast<std::size_t>(j);
        if (shift == 0) {
          if (next >= bytes.size())
            mask = 0;
          else
            value = bytes[next];
        } else {
          if (j > 0 && next - 1 < bytes.size()) {
            value = static_cast<uint8_t>(bytes[next - 1] << (8 - shift));
          } else {
            mask &= static_cast<uint8_t>(~from_previous);
          }
          if (j < image_bytes && next < bytes.size()) {
            value |= static_cast<uint8_t>(bytes[next] >> shift);
          } else {
            mask &= static_cast<uint8_t>(~from_next);
          }
        }
        if (mask == 0) continue;
        const auto offset = static_cast<uint16_t>(line + j);
        registers.bitMask(mask);
        if (mask != 0xFF) machine.videoRead(offset);  // the latches keep the other pixels
        machine.videoWrite(offset, value);
      }
    }
  }
}

}  // namespace zelvoria
