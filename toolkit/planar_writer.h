// Drives the adapter for the toolkit's writes into planar display memory:
// one CPU write paints the pixels chosen by a bit mask, either in one solid
// colour (set/reset on all planes) or in two colours at once after a
// pattern of bits. Every register it touched goes back to its default when
// it goes, so the toolkit's drawing mixes freely with the machine's own.
#pragma once

#include <cstdint>
#include <span>

#include "platform/machine.h"

namespace zelvoria {

class PlanarWriter {
 public:
  explicit PlanarWriter(Machine& machine);
  ~PlanarWriter();
  PlanarWriter(const PlanarWriter&) = delete;
  PlanarWriter& operator=(const PlanarWriter&) = delete;

  // Solid writes from now on; the low four bits select the palette entry.
  void setColour(int colour);
  // Paints the pixels of `mask` in display byte A000:offset; the others keep
  // their colour (the latches carry them through).
  void paint(uint16_t offset, uint8_t mask);
  // Paints `count` whole bytes from A000:offset on.
  void paintRun(uint16_t offset, int count);
  // paint() of the same mask in `count` bytes, one below the other, from
  // A000:offset down.
  void paintColumn(uint16_t offset, int count, uint8_t mask);

  // Pattern writes from now on: bits of 1 take the foreground, bits of 0
  // the background (low four bits of each).
  void setColours(int foreground, int background);
  // The pixels of `mask` in display byte A000:offset after `bits`.
  void paintPattern(uint16_t offset, uint8_t bits, uint8_t mask);
  // paintPattern() of the same mask in bytes one below the other from
  // A000:offset down, bits[i] in the i-th.
  void paintPatternColumn(uint16_t offset, std::span<const uint8_t> bits, uint8_t mask);

 private:
  void setGraphics(uint8_t index, uint8_t value);
  void setMapMask(uint8_t planes);
  void setBitMask(uint8_t mask);
  // Loads the latches when part of the byte must keep its colour.
  void loadLatchesFor(uint16_t offset, uint8_t mask);

  Machine& machine_;
  uint8_t graphics_index_ = 0xFF;  // no index selected yet
  uint8_t bit_mask_ = 0xFF;
  uint8_t map_mask_ = 0x0F;
  // Pattern writes: planes that take the bits as they are, and planes that
  // take them inverted (foreground 0, background 1 there). Planes where the
  // two colours agree take set/reset and need neither.
  uint8_t plain_planes_ = 0;
  uint8_t inverted_planes_ = 0;
};

}  // namespace zelvoria
