// The EGA adapter's planar display memory and the two register groups that
// programs drive directly: the sequencer (map mask) and the graphics
// controller (set/reset, logical function, rotate, read and write modes,
// bit mask). CPU accesses at A000:offset go through the latches exactly as
// on the real card.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zelvoria {

class Ega {
 public:
  static constexpr int kPlaneCount = 4;
  static constexpr std::size_t kPlaneBytes = 65536;

  static constexpr uint16_t kSequencerIndexPort = 0x3C4;
  static constexpr uint16_t kSequencerDataPort = 0x3C5;
  static constexpr uint16_t kGraphicsIndexPort = 0x3CE;
  static constexpr uint16_t kGraphicsDataPort = 0x3CF;

  Ega();

  // Port I/O for the sequencer and graphics-controller index/data pairs.
  // Reads give back the register values as a VGA does (the EGA's own
  // registers are write-only); other ports read as FFh, an idle bus.
  void writePort(uint16_t port, uint8_t value);
  uint8_t readPort(uint16_t port);

  // One byte of display memory at A000:offset through the latches.
  uint8_t cpuRead(uint16_t offset);
  void cpuWrite(uint16_t offset, uint8_t value);
  // The same write to `count` bytes from A000:offset on, as that many
  // cpuWrite calls would leave them.
  void cpuWriteRun(uint16_t offset, int count, uint8_t value);
  // A read (which loads the latches) and then a write of `value` at each of
  // `count` offsets `stride` bytes apart from A000:offset on (wrapping at
  // 64 KB), as that many cpuRead and cpuWrite pairs leave memory and latches.
  void cpuReadWriteColumn(uint16_t offset, int stride, int count, uint8_t value);
  // A write of values[i] at each of values.size() offsets `stride` bytes
  // apart from A000:offset on (wrapping at 64 KB), each after a read when
  // `read_first`, as that many cpuWrite (or cpuRead and cpuWrite) calls
  // leave memory and latches.
  void cpuWriteColumn(uint16_t offset, int stride, std::span<const uint8_t> values,
                      bool read_first);

  // Register values as the BIOS leaves them in the planar graphics modes.
  void resetRegisters();
  bool registersAtDefault() const;

  // Direct access for the machine's own fast paths. Taking a writable plane
  // counts as a change of memory.
  uint8_t* plane(int index);
  const uint8_t* plane(int index) const;

  // Grows whenever display memory may have changed.
  uint64_t changeCount() const { return change_count_; }

  // The latches as the last CPU read left them (for tests and debugging).
  uint8_t latch(int index) const { return static_cast<uint8_t>(latches_ >> (8 * (index & 3))); }

 private:
  void writeSequencer(uint8_t index, uint8_t value);
  void writeGraphics(uint8_t index, uint8_t value);
  uint8_t readSequencer(uint8_t index) const;
  uint8_t readGraphics(uint8_t index) const;
  // What a write of `value` takes from the registers: the data and the bits
  // of it taken (for every plane at once), and the logical function that
  // combines the data with the latches.
  struct WritePlan {
    uint32_t data = 0;
    uint32_t mask = 0;
    uint8_t function = 0;
  };
  WritePlan writePlan(uint8_t value) const;
  static uint32_t planResult(const WritePlan& plan, uint32_t latches);
  // The four plane bytes a write of `value` makes (before the map mask).
  uint32_t writeResult(uint8_t value) const { return planResult(writePlan(value), latches_); }
  // Puts `result` in the planes the map mask lets through; true when that changed memory.
  bool store(uint16_t offset, uint32_t result);

  std::array<std::vector<uint8_t>, kPlaneCount> planes_;
  // The four planes' latches, plane p in byte p.
  uint32_t latches_ = 0;
  uint64_t change_count_ = 0;

  uint8_t sequencer_index_ = 0;  // port 3C4h
  uint8_t graphics_index_ = 0;   // port 3CEh

  // Sequencer, data port 3C5h.
  uint8_t map_mask_ = 0x0F;  // index 2: planes that CPU writes reach

  // Graphics controller, data port 3CFh.
  uint8_t set_reset_ = 0;            // index 0: plane values for write mode 0 (and 3)
  uint8_t enable_set_reset_ = 0;     // index 1: planes that take set/reset in write mode 0
  uint8_t colour_compare_ = 0;       // index 2: colour that read mode 1 looks for
  uint8_t data_rotate_ = 0;          // index 3: bits 0-2 rotate count, bits 3-4 function
  uint8_t read_map_select_ = 0;      // index 4: plane that read mode 0 returns
  uint8_t mode_ = 0;                 // index 5: bits 0-1 write mode, bit 3 read mode
  uint8_t colour_dont_care_ = 0x0F;  // index 7: planes that take part in read mode 1
  uint8_t bit_mask_ = 0xFF;          // index 8: bits taken from the CPU side, others from latches
};

}  // namespace zelvoria
