#include "platform/random.h"

#include <bit>

namespace zelvoria {

namespace {
constexpr uint32_t kMask24 = 0xFFFFFF;
}

double Random::next() {
  state_ = (state_ * 0xFD43FDu + 0xC39EC3u) & kMask24;
  return static_cast<double>(state_) / 16777216.0;
}

void Random::seed(double value) {
  // Fold the bits of the seed into the middle of the state, so that nearby
  // clock readings give different sequences.
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const uint32_t folded = static_cast<uint32_t>(bits ^ (bits >> 32));
  state_ = ((folded ^ (folded >> 16)) << 8 | (state_ & 0xFF)) & kMask24;
}

}  // namespace zelvoria
