#include "toolkit/solid_colour_writer.h"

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

SolidColourWriter::SolidColourWriter(Machine& machine) : machine_(machine) {
  // Everything a write depends on is set here, whatever the caller left.
  machine_.outPort(kSequencerIndex, kMapMask);
  machine_.outPort(kSequencerData, kAllPlanes);
  setGraphics(kMode, 0);        // write mode 0, read mode 0
  setGraphics(kDataRotate, 0);  // no rotation, replace
  setGraphics(kEnableSetReset, kAllPlanes);
  setGraphics(kBitMask, bit_mask_);
}

SolidColourWriter::~SolidColourWriter() {
  setGraphics(kSetReset, 0);
  setGraphics(kEnableSetReset, 0);
  setGraphics(kBitMask, 0xFF);
}

void SolidColourWriter::setColour(int colour) {
  setGraphics(kSetReset, static_cast<uint8_t>(colour & 0x0F));
}

void SolidColourWriter::paint(uint16_t offset, uint8_t mask) {
  if (mask == 0) return;
  if (mask != bit_mask_) {
    setGraphics(kBitMask, mask);
    bit_mask_ = mask;
  }
  // With every bit taken from set/reset the latches play no part, so a
  // whole byte needs no read first.
  if (mask != 0xFF) machine_.videoRead(offset);
  machine_.videoWrite(offset, 0xFF);
}

void SolidColourWriter::setGraphics(uint8_t index, uint8_t value) {
  if (index != graphics_index_) {
    machine_.outPort(kGraphicsIndex, index);
    graphics_index_ = index;
  }
  machine_.outPort(kGraphicsData, value);
}

}  // namespace zelvoria
