#include "platform/sound/band_limited_step.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvoria {

namespace {

// Windowed-sinc low-pass impulse at `x` samples from its centre.
double lowPass(double x) {
  constexpr double kPi = std::numbers::pi;
  constexpr double kHalf = BandLimitedStep::kHalfWidth;
  if (std::abs(x) >= kHalf) return 0.0;
  const double window =
      0.42 + 0.5 * std::cos(kPi * x / kHalf) + 0.08 * std::cos(2.0 * kPi * x / kHalf);
  const double arg = 2.0 * BandLimitedStep::kCutoff * x;
  const double sinc = arg == 0.0 ? 1.0 : std::sin(kPi * arg) / (kPi * arg);
  return 2.0 * BandLimitedStep::kCutoff * sinc * window;
}

}  // namespace

BandLimitedStep::BandLimitedStep() : table_(kPhases + 1) {
  for (int phase = 0; phase <= kPhases; ++phase) {
    const double offset = static_cast<double>(phase) / kPhases;
    Taps& row = table_[phase];
    double sum = 0.0;
    for (int k = 0; k < kTaps; ++k) {
      row[k] = lowPass(k + 1 - kHalfWidth - offset);
      sum += row[k];
    }
    for (double& tap : row) tap /= sum;
  }
}

void BandLimitedStep::impulse(double offset, Taps& taps) const {
  const double position = std::clamp(offset, 0.0, 1.0) * kPhases;
  const int phase = std::min(static_cast<int>(position), kPhases - 1);
  const double weight = position - phase;
  const Taps& below = table_[phase];
  const Taps& above = table_[phase + 1];
  for (int k = 0; k < kTaps; ++k) taps[k] = below[k] + (above[k] - below[k]) * weight;
}

}  // namespace zelvoria
