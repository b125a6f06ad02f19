// The machine's random numbers: a 24-bit linear congruential generator of
// the kind BASIC interpreters of the time used, uniform in [0, 1).
#pragma once

#include <cstdint>

namespace zelvoria {

class Random {
 public:
  // Next number in [0, 1).
  double next();
  // Starts the sequence anew from a seed (any number, e.g. the clock).
  void seed(double value);

 private:
  uint32_t state_ = 0x50000;  // 24 bits
};

}  // namespace zelvoria
