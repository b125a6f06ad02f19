#include "toolkit/planar_writer.h"

#include <algorithm>
#include <array>

#include "toolkit/planar_fill.h"

namespace zelvoria {

namespace {

constexpr uint16_t kSequencerIndex = 0x3C4;
constexpr uint16_t kSequencerData = 0x3C5;
constexpr uint16_t kGraphicsIndex = 0x3CE;
constexpr uint16_t kGraphicsData = 0x3CF;

constexpr uint8_t kMapMask = 2;
constexpr uint8_t kSetReset = 0;
constexpr uint8_t kEnableSetReset = 1;
constexpr uint8_t kDataRotate = 3;
constexpr uint8_t kMode = 5;
constexpr uint8_t kBitMask = 8;

constexpr uint8_t kAllPlanes = 0x0F;

}  // namespace

PlanarWriter::PlanarWriter(Machine& machine) : machine_(machine) {
  // Everything a write depends on is set here, whatever the caller left.
  machine_.outPort(kSequencerIndex, kMapMask);
  machine_.outPort(kSequencerData, map_mask_);
  setGraphics(kMode, 0);        // write mode 0, read mode 0
  setGraphics(kDataRotate, 0);  // no rotation, replace
  setGraphics(kBitMask, bit_mask_);
}

PlanarWriter::~PlanarWriter() {
  setGraphics(kSetReset, 0);
  setGraphics(kEnableSetReset, 0);
  setBitMask(0xFF);
  setMapMask(kAllPlanes);
}

void PlanarWriter::setColour(int colour) {
  setGraphics(kEnableSetReset, kAllPlanes);
  setGraphics(kSetReset, static_cast<uint8_t>(colour & 0x0F));
  setMapMask(kAllPlanes);
}

void PlanarWriter::paint(uint16_t offset, uint8_t mask) {
  if (mask == 0) return;
  setBitMask(mask);
  loadLatchesFor(offset, mask);
  machine_.videoWrite(offset, 0xFF);
}

void PlanarWriter::paintRun(uint16_t offset, int count) {
  if (count <= 0) return;
  // Whole bytes take nothing from the latches, so no reads come first.
  setBitMask(0xFF);
  machine_.videoWriteRun(offset, count, 0xFF);
}

void PlanarWriter::paintColumn(uint16_t offset, int count, uint8_t mask) {
  if (mask == 0 || count <= 0) return;
  if (mask == 0xFF) {
    for (; count > 0; --count, offset = static_cast<uint16_t>(offset + kPlanarBytesPerRow)) {
      paint(offset, mask);
    }
    return;
  }
  setBitMask(mask);
  machine_.videoReadWriteColumn(offset, kPlanarBytesPerRow, count, 0xFF);
}

void PlanarWriter::setColours(int foreground, int background) {
  const auto fg = static_cast<uint8_t>(foreground & 0x0F);
  const auto bg = static_cast<uint8_t>(background & 0x0F);
  const auto agreeing = static_cast<uint8_t>(~(fg ^ bg) & kAllPlanes);
  plain_planes_ = static_cast<uint8_t>(fg & ~bg & kAllPlanes);
  inverted_planes_ = static_cast<uint8_t>(~fg & bg & kAllPlanes);
  // The agreeing planes ride along with whichever group is written.
  if (inverted_planes_ == 0) {
    plain_planes_ |= agreeing;
  } else {
    inverted_planes_ |= agreeing;
  }
  setGraphics(kEnableSetReset, agreeing);
  setGraphics(kSetReset, fg);
}

void PlanarWriter::paintPattern(uint16_t offset, uint8_t bits, uint8_t mask) {
  if (mask == 0) return;
  setBitMask(mask);
  loadLatchesFor(offset, mask);
  // One write when one group holds every plane (as for white on black or
  // black on light grey), else one per group.
  if (plain_planes_ != 0) {
    setMapMask(plain_planes_);
    machine_.videoWrite(offset, bits);
  }
  if (inverted_planes_ != 0) {
    setMapMask(inverted_planes_);
    machine_.videoWrite(offset, static_cast<uint8_t>(~bits));
  }
}

void PlanarWriter::paintPatternColumn(uint16_t offset, std::span<const uint8_t> bits,
                                      uint8_t mask) {
  if (mask == 0 || bits.empty()) return;
  if ((plain_planes_ != 0) == (inverted_planes_ != 0)) {
    // Two writes per byte under two map masks (or none): byte by byte.
    for (const uint8_t b : bits) {
      paintPattern(offset, b, mask);
      offset = static_cast<uint16_t>(offset + kPlanarBytesPerRow);
    }
    return;
  }
  // One group holds every plane: one write per byte, so the whole column
  // goes to the adapter at once.
  setBitMask(mask);
  setMapMask(plain_planes_ != 0 ? plain_planes_ : inverted_planes_);
  const bool read_first = mask != 0xFF;
  if (plain_planes_ != 0) {
    machine_.videoWriteColumn(offset, kPlanarBytesPerRow, bits, read_first);
    return;
  }
  std::array<uint8_t, 64> inverted{};
  while (!bits.empty()) {
    const std::size_t n = std::min(bits.size(), inverted.size());
    for (std::size_t i = 0; i < n; ++i) inverted[i] = static_cast<uint8_t>(~bits[i]);
    machine_.videoWriteColumn(offset, kPlanarBytesPerRow, std::span(inverted.data(), n),
                              read_first);
    offset = static_cast<uint16_t>(offset + n * kPlanarBytesPerRow);
    bits = bits.subspan(n);
  }
}

void PlanarWriter::loadLatchesFor(uint16_t offset, uint8_t mask) {
  // With every bit taken from the CPU side the latches play no part, so a
  // whole byte needs no read first.
  if (mask != 0xFF) machine_.videoRead(offset);
}

void PlanarWriter::setGraphics(uint8_t index, uint8_t value) {
  if (index != graphics_index_) {
    machine_.outPort(kGraphicsIndex, index);
    graphics_index_ = index;
  }
  machine_.outPort(kGraphicsData, value);
}

void PlanarWriter::setMapMask(uint8_t planes) {
  if (planes == map_mask_) return;
  // The sequencer index stays at the map mask from the constructor on.
  machine_.outPort(kSequencerData, planes);
  map_mask_ = planes;
}

void PlanarWriter::setBitMask(uint8_t mask) {
  if (mask == bit_mask_) return;
  setGraphics(kBitMask, mask);
  bit_mask_ = mask;
}

}  // namespace zelvoria
