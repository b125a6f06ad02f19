// Programs the adapter so that one CPU write paints the pixels chosen by a
// bit mask in one solid colour (write mode 0 with set/reset on all planes),
// and puts every register it touched back to its default when it goes, so
// the toolkit's drawing mixes freely with the machine's own services.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace zelvoria {

class SolidColourWriter {
 public:
  explicit SolidColourWriter(Machine& machine);
  ~SolidColourWriter();
  SolidColourWriter(const SolidColourWriter&) = delete;
  SolidColourWriter& operator=(const SolidColourWriter&) = delete;

  // The low four bits select the palette entry that later writes paint.
  void setColour(int colour);
  // Paints the pixels of `mask` in display byte A000:offset; the others keep
  // their colour (the latches carry them through).
  void paint(uint16_t offset, uint8_t mask);

 private:
  void setGraphics(uint8_t index, uint8_t value);

  Machine& machine_;
  uint8_t graphics_index_ = 0xFF;  // no index selected yet
  uint8_t bit_mask_ = 0xFF;
};

}  // namespace zelvoria
