#include "platform/video/ega.h"

#include <algorithm>
#include <bit>
#include <cstring>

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

// A byte repeated into each plane's byte of a four-plane word.
constexpr uint32_t kEveryPlane = 0x01010101;

// Four plane bits spread to a four-plane word: bit p set gives FFh in byte p.
constexpr std::array<uint32_t, 16> kPlaneBytesOf = [] {
  std::array<uint32_t, 16> words{};
  for (uint32_t bits = 0; bits < 16; ++bits) {
    for (int p = 0; p < 4; ++p) {
      words[bits] |= uint32_t{expandBit(static_cast<uint8_t>(bits), p)} << (8 * p);
    }
  }
  return words;
}();

// True when some of the `size` bytes at `cells` is not `byte`; eight at a time.
bool differsFrom(const uint8_t* cells, std::size_t size, uint8_t byte) {
  const uint64_t pattern = uint64_t{byte} * 0x0101010101010101u;
  uint64_t diff = 0;
  std::size_t i = 0;
  auto wordAt = [cells](std::size_t at) {
    uint64_t word = 0;
    std::memcpy(&word, cells + at, 8);
    return word;
  };
  if (size < 8) {
    for (; i < size; ++i) diff |= cells[i] ^ byte;
    return diff != 0;
  }
  for (; i + 8 <= size; i += 8) diff |= wordAt(i) ^ pattern;
  // The last eight bytes again cover what is left.
  return (diff | (wordAt(size - 8) ^ pattern)) != 0;
}

// The four planes through pointers held for a loop (a byte store could
// otherwise be any object's, and the vectors' pointers be read again).
class PlaneCells {
 public:
  explicit PlaneCells(std::array<std::vector<uint8_t>, Ega::kPlaneCount>& planes)
      : p0_(planes[0].data()),
        p1_(planes[1].data()),
        p2_(planes[2].data()),
        p3_(planes[3].data()) {}

  // The bytes at `offset`, plane p in byte p.
  uint32_t at(uint16_t offset) const {
    return uint32_t{p0_[offset]} | uint32_t{p1_[offset]} << 8 | uint32_t{p2_[offset]} << 16 |
           uint32_t{p3_[offset]} << 24;
  }
  // `result` in the planes whose bytes `reached` has set, over the `old`
  // bytes at `offset`; true when that changed memory.
  bool store(uint16_t offset, uint32_t old, uint32_t result, uint32_t reached) const {
    const uint32_t stored = (result & reached) | (old & ~reached);
    if (stored == old) return false;
    p0_[offset] = static_cast<uint8_t>(stored);
    p1_[offset] = static_cast<uint8_t>(stored >> 8);
    p2_[offset] = static_cast<uint8_t>(stored >> 16);
    p3_[offset] = static_cast<uint8_t>(stored >> 24);
    return true;
  }

 private:
  uint8_t* p0_;
  uint8_t* p1_;
  uint8_t* p2_;
  uint8_t* p3_;
};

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
  latches_ = PlaneCells(planes_).at(offset);
  if ((mode_ & 0x08) == 0) return latch(read_map_select_);

  // Read mode 1: a bit is set where the pixel's colour equals the colour
  // compare value on every plane that colour don't care lets take part.
  const uint32_t differs =
      (latches_ ^ kPlaneBytesOf[colour_compare_]) & kPlaneBytesOf[colour_dont_care_];
  return static_cast<uint8_t>(~(differs | differs >> 8 | differs >> 16 | differs >> 24));
}

Ega::WritePlan Ega::writePlan(uint8_t value) const {
  // All four planes at once: byte p of each word belongs to plane p.
  const uint8_t rotated = std::rotr(value, data_rotate_ & 0x07);
  WritePlan plan;
  plan.mask = uint32_t{bit_mask_} * kEveryPlane;
  plan.function = static_cast<uint8_t>((data_rotate_ >> 3) & 0x03);
  switch (mode_ & 0x03) {
    case 0: {  // set/reset on its enabled planes, the rotated byte on the rest
      const uint32_t enabled = kPlaneBytesOf[enable_set_reset_];
      plan.data = (kPlaneBytesOf[set_reset_] & enabled) | (rotated * kEveryPlane & ~enabled);
      break;
    }
    case 1:  // the latches as the last read left them
      plan.mask = 0;
      break;
    case 2:  // CPU bit p fills plane p; no rotation
      plan.data = kPlaneBytesOf[value & 0x0F];
      break;
    default:  // 3, as a VGA has it: rotated data ANDed into the bit mask
      plan.data = kPlaneBytesOf[set_reset_];
      plan.mask = uint32_t{static_cast<uint8_t>(rotated & bit_mask_)} * kEveryPlane;
      break;
  }
  return plan;
}

uint32_t Ega::planResult(const WritePlan& plan, uint32_t latches) {
  uint32_t data = plan.data;
  switch (plan.function) {
    case 1:
      data &= latches;
      break;
    case 2:
      data |= latches;
      break;
    case 3:
      data ^= latches;
      break;
    default:
      break;
  }
  return (data & plan.mask) | (latches & ~plan.mask);
}

bool Ega::store(uint16_t offset, uint32_t result) {
  const PlaneCells cells(planes_);
  return cells.store(offset, cells.at(offset), result, kPlaneBytesOf[map_mask_]);
}

void Ega::cpuWrite(uint16_t offset, uint8_t value) {
  if (store(offset, writeResult(value))) ++change_count_;
}

void Ega::cpuReadWriteColumn(uint16_t offset, int stride, int count, uint8_t value) {
  // The registers stay as they are, so only the latches differ from byte to byte.
  const WritePlan plan = writePlan(value);
  const PlaneCells cells(planes_);
  const uint32_t reached = kPlaneBytesOf[map_mask_];
  uint32_t latches = latches_;
  uint64_t changes = 0;
  for (; count > 0; --count) {
    latches = cells.at(offset);
    changes += cells.store(offset, latches, planResult(plan, latches), reached) ? 1 : 0;
    offset = static_cast<uint16_t>(offset + stride);
  }
  latches_ = latches;
  change_count_ += changes;
}

void Ega::cpuWriteColumn(uint16_t offset, int stride, std::span<const uint8_t> values,
                         bool read_first) {
  // In write mode 0 only the CPU planes' data differs from byte to byte.
  const bool mode0 = (mode_ & 0x03) == 0;
  const WritePlan base = writePlan(0);
  const uint32_t cpu_planes = ~kPlaneBytesOf[enable_set_reset_];
  const int rotate = data_rotate_ & 0x07;
  const PlaneCells cells(planes_);
  const uint32_t reached = kPlaneBytesOf[map_mask_];
  uint32_t latches = latches_;
  uint64_t changes = 0;
  for (const uint8_t value : values) {
    const uint32_t old = cells.at(offset);
    if (read_first) latches = old;
    WritePlan plan = base;
    if (mode0) {
      plan.data |= std::rotr(value, rotate) * kEveryPlane & cpu_planes;
    } else {
      plan = writePlan(value);
    }
    changes += cells.store(offset, old, planResult(plan, latches), reached) ? 1 : 0;
    offset = static_cast<uint16_t>(offset + stride);
  }
  latches_ = latches;
  change_count_ += changes;
}

void Ega::cpuWriteRun(uint16_t offset, int count, uint8_t value) {
  // A write leaves the latches alone, so every byte of the run gets the
  // same planes; offsets wrap at the end of the 64 KB window.
  const uint32_t result = writeResult(value);
  while (count > 0) {
    const int span = std::min(count, static_cast<int>(kPlaneBytes - offset));
    bool changed = false;
    for (int p = 0; p < kPlaneCount; ++p) {
      if (((map_mask_ >> p) & 1) == 0) continue;
      const auto byte = static_cast<uint8_t>(result >> (8 * p));
      uint8_t* cells = planes_[static_cast<std::size_t>(p)].data() + offset;
      const auto size = static_cast<std::size_t>(span);
      changed = changed || differsFrom(cells, size, byte);
      std::memset(cells, byte, size);
    }
    if (changed) ++change_count_;
    count -= span;
    offset = static_cast<uint16_t>(offset + span);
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
