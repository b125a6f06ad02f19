#include "platform/timer_chip.h"

namespace zelvoria {

void TimerChip::writePort(uint16_t port, uint8_t value) {
  switch (port) {
    case 0x43:
      if ((value >> 6) != 2) return;  // only channel 2 is modelled
      if (((value >> 4) & 3) == 0) {  // counter latch command
        latched_ = currentCount();
        return;
      }
      control_ = value;
      write_high_next_ = false;
      read_high_next_ = false;
      return;
    case 0x42:
      if (!write_high_next_) {
        reload_ = static_cast<uint16_t>((reload_ & 0xFF00) | value);
        write_high_next_ = true;
      } else {
        reload_ = static_cast<uint16_t>((reload_ & 0x00FF) | (value << 8));
        write_high_next_ = false;
        elapsed_ = 0;  // mode 4: counting starts when the count is loaded
      }
      return;
    case 0x61:
      port61_ = value;
      return;
    default:
      return;
  }
}

uint8_t TimerChip::readPort(uint16_t port) {
  switch (port) {
    case 0x42: {
      const uint16_t count = read_high_next_ ? latched_ : currentCount();
      if (!read_high_next_) {
        latched_ = count;
        read_high_next_ = true;
        return static_cast<uint8_t>(count & 0xFF);
      }
      read_high_next_ = false;
      return static_cast<uint8_t>(count >> 8);
    }
    case 0x43:
      return control_;
    case 0x61:
      return port61_;
    default:
      return 0xFF;
  }
}

void TimerChip::advance(uint32_t counts) {
  if (port61_ & 1) elapsed_ += counts;
}

uint16_t TimerChip::currentCount() const {
  const uint32_t start = reload_ == 0 ? 65536u : reload_;
  return static_cast<uint16_t>((start - elapsed_ % 65536u) & 0xFFFF);
}

}  // namespace zelvoria
