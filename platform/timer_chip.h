// Channel 2 of the system timer (ports 42h, 43h) and its gate in port 61h:
// the only part of the timer the programs touch, to time a run of
// instructions. The count falls at 1 193 180 per second while the gate is
// open; time here is the processor's own work (advance()), not the clock.
#pragma once

#include <cstdint>

namespace zelvoria {

class TimerChip {
 public:
  static constexpr double kInputHz = 1193180.0;

  void writePort(uint16_t port, uint8_t value);
  uint8_t readPort(uint16_t port);
  // The processor worked for `counts` timer input periods.
  void advance(uint32_t counts);

 private:
  uint16_t currentCount() const;

  uint8_t control_ = 0;   // last control word for channel 2
  uint16_t reload_ = 0;   // count loaded (0 = 65536)
  uint32_t elapsed_ = 0;  // input periods since the count was loaded
  bool write_high_next_ = false;
  bool read_high_next_ = false;
  uint16_t latched_ = 0;
  uint8_t port61_ = 0;
};

}  // namespace zelvoria
