#include "platform/video/ega.h"

#include <bit>

namespace zelvoria {

namespace {

constexpr uint8_t kSequencerMapMask = 2;

constexpr uint8_t kGraphicsSetReset = 0;
constexpr uint8_t kGraphicsEnableSetReset = 1;
constexpr uint8_t kGraphicsColourCompare = 2;
constexpr uint8_t kGraphicsDataRotate = 3;
constexpr uint8_t kGraphicsReadMapSelect = 4;
constexpr uint8_t kGraphicsMode = 5;
constexpr uint8_t kGraphicsColourDontCare = 7;
constexpr uint8_t kGraphicsBitMask = 8;

// All eight bits set when bit `plane` of `bits` is set, else none.
constexpr uint8_t expandBit(uint8_t bits, int plane) {
  return (bits >> plane) & 1 ? uint8_t{0xFF} : uint8_t{0x00};
}

}  // namespace

Ega::Ega() {
  for (auto& p : planes_) p.assign(kPlaneBytes, 0);
}

void Ega::writePort(uint16_t port, uint8_t value) {
  switch (port) {
    case kSequencerIndexPort:
      sequencer_index_ = value & 0x07;
      break;
    case kSequencerDataPort:
      writeSequencer(sequencer_index_, value);
      break;
    case kGraphicsIndexPort:
      graphics_index_ = value & 0x0F;
      break;
    case kGraphicsDataPort:
      writeGraphics(graphics_index_, value);
      break;
    default:
      break;
  }
}

uint8_t Ega::readPort(uint16_t port) {
  switch (port) {
    case kSequencerIndexPort:
      return sequencer_index_;
    case kSequencerDataPort:
      return readSequencer(sequencer_index_);
    case kGraphicsIndexPort:
      return graphics_index_;
    case kGraphicsDataPort:
      return readGraphics(graphics_index_);
    default:
      return 0xFF;
  }
}

void Ega::writeSequencer(uint8_t index, uint8_t value) {
  // Reset, clocking, character map and memory mode only matter for the
  // timing and the text modes, which this adapter renders on its own.
  if (index == kSequencerMapMask) map_mask_ = value & 0x0F;
}

uint8_t Ega::readSequencer(uint8_t index) const {
  return index == kSequencerMapMask ? map_mask_ : uint8_t{0};
}

void Ega::writeGraphics(uint8_t index, uint8_t value) {
  switch (index) {
    case kGraphicsSetReset:
      set_reset_ = value & 0x0F;
      break;
    case kGraphicsEnableSetReset:
      enable_set_reset_ = value & 0x0F;
      break;
    case kGraphicsColourCompare:
      colour_compare_ = value & 0x0F;
      break;
    case kGraphicsDataRotate:
      data_rotate_ = value & 0x1F;
      break;
    case kGraphicsReadMapSelect:
      read_map_select_ = value & 0x03;
      break;
    case kGraphicsMode:
      mode_ = value & 0x7F;
      break;
    case kGraphicsColourDontCare:
      colour_dont_care_ = value & 0x0F;
      break;
    case kGraphicsBitMask:
      bit_mask_ = value;
      break;
    default:  // index 6 (memory map) is fixed by the mode set
      break;
  }
}

uint8_t Ega::readGraphics(uint8_t index) const {
  switch (index) {
    case kGraphicsSetReset:
      return set_reset_;
    case kGraphicsEnableSetReset:
      return enable_set_reset_;
    case kGraphicsColourCompare:
      return colour_compare_;
    case kGraphicsDataRotate:
      return data_rotate_;
    case kGraphicsReadMapSelect:
      return read_map_select_;
    case kGraphicsMode:
      return mode_;
    case kGraphicsColourDontCare:
      return colour_dont_care_;
    case kGraphicsBitMask:
      return bit_mask_;
    default:
      return 0;
  }
}

uint8_t Ega::cpuRead(uint16_t offset) {
  for (int p = 0; p < kPlaneCount; ++p) {
    latches_[static_cast<std::size_t>(p)] = planes_[static_cast<std::size_t>(p)][offset];
  }
  if ((mode_ & 0x08) == 0) return latches_[read_map_select_];

  // Read mode 1: a bit is set where the pixel's colour equals the colour
  // compare value on every plane that colour don't care lets take part.
  uint8_t differs = 0;
  for (int p = 0; p < kPlaneCount; ++p) {
    if ((colour_dont_care_ >> p) & 1) {
      differs |= latches_[static_cast<std::size_t>(p)] ^ expandBit(colour_compare_, p);
    }
  }
  return static_cast<uint8_t>(~differs);
}

uint8_t Ega::applyFunction(uint8_t data, uint8_t latch) const {
  switch ((data_rotate_ >> 3) & 0x03) {
    case 1:
      return data & latch;
    case 2:
      return data | latch;
    case 3:
      return data ^ latch;
    default:
      return data;
  }
}

void Ega::cpuWrite(uint16_t offset, uint8_t value) {
  const int write_mode = mode_ & 0x03;
  const uint8_t rotated = std::rotr(value, data_rotate_ & 0x07);
  for (int p = 0; p < kPlaneCount; ++p) {
    if (((map_mask_ >> p) & 1) == 0) continue;
    const uint8_t latch = latches_[static_cast<std::size_t>(p)];
    uint8_t result = latch;
    switch (write_mode) {
      case 0: {
        const uint8_t data = (enable_set_reset_ >> p) & 1 ? expandBit(set_reset_, p) : rotated;
        result =
            static_cast<uint8_t>((applyFunction(data, latch) & bit_mask_) | (latch & ~bit_mask_));
        break;
      }
      case 1:  // the latches as the last read left them
        break;
      case 2: {  // CPU bit p fills plane p; no rotation
        const uint8_t data = expandBit(value, p);
        result =
            static_cast<uint8_t>((applyFunction(data, latch) & bit_mask_) | (latch & ~bit_mask_));
        break;
      }
      default: {  // 3, as a VGA has it: rotated data ANDed into the bit mask
        const uint8_t mask = rotated & bit_mask_;
        const uint8_t data = expandBit(set_reset_, p);
        result = static_cast<uint8_t>((applyFunction(data, latch) & mask) | (latch & ~mask));
        break;
      }
    }
    uint8_t& cell = planes_[static_cast<std::size_t>(p)][offset];
    if (cell != result) {
      cell = result;
      ++change_count_;
    }
  }
}

void Ega::resetRegisters() {
  sequencer_index_ = 0;
  graphics_index_ = 0;
  map_mask_ = 0x0F;
  set_reset_ = 0;
  enable_set_reset_ = 0;
  colour_compare_ = 0;
  data_rotate_ = 0;
  read_map_select_ = 0;
  mode_ = 0;
  colour_dont_care_ = 0x0F;
  bit_mask_ = 0xFF;
}

bool Ega::registersAtDefault() const {
  return map_mask_ == 0x0F && set_reset_ == 0 && enable_set_reset_ == 0 && colour_compare_ == 0 &&
         data_rotate_ == 0 && read_map_select_ == 0 && mode_ == 0 && colour_dont_care_ == 0x0F &&
         bit_mask_ == 0xFF;
}

uint8_t* Ega::plane(int index) {
  ++change_count_;
  return planes_[static_cast<std::size_t>(index & 3)].data();
}

const uint8_t* Ega::plane(int index) const {
  return planes_[static_cast<std::size_t>(index & 3)].data();
}

}  // namespace zelvoria
