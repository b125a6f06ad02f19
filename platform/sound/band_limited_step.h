// Band-limited steps for drawing square waves without aliasing. A step that
// falls between two samples is drawn as the impulse response of a low-pass
// filter (a Blackman-windowed sinc) placed at the exact fraction of a sample;
// summing those impulses gives the filtered step. The impulse is centred
// kHalfWidth samples after the step, so the output lags by that much.
#pragma once

#include <array>
#include <vector>

namespace zelvoria {

class BandLimitedStep {
 public:
  static constexpr int kHalfWidth = 16;  // samples either side of the centre
  static constexpr int kTaps = 2 * kHalfWidth;
  static constexpr int kPhases = 64;      // fractions of a sample in the table
  static constexpr double kCutoff = 0.4;  // pass band edge, cycles per sample

  using Taps = std::array<double, kTaps>;

  BandLimitedStep();

  // The impulse of a unit step `offset` (0 to 1) of a sample after the sample
  // before taps[0]: taps[k] belongs to that sample plus k + 1. The taps add
  // up to exactly 1, so a step always settles at its full height.
  void impulse(double offset, Taps& taps) const;

 private:
  std::vector<Taps> table_;  // kPhases + 1 rows, offsets 0, 1/kPhases, ..., 1
};

}  // namespace zelvoria
