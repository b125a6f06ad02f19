// The PC speaker as heard: the square wave of timer channel 2, drawn with
// band-limited steps so that no harmonic folds back below the Nyquist
// frequency. The wave swings evenly around zero (the DC of the real cone is
// left out) and fades in and out over half a millisecond, so starts and stops
// do not click; back-to-back tones keep the wave's phase.
#pragma once

#include <array>
#include <cstdint>

#include "platform/sound/band_limited_step.h"

namespace zelvoria {

inline constexpr double kTimerClockHz = 1193180.0;  // input clock of the system timer

// The frequency the speaker really sounds for a request of `freq_hz`: the
// timer divides its clock by a whole number from 1 to 65536. 0 when the
// request is not a positive number.
double speakerFrequencyHz(double freq_hz);

class SpeakerSynth {
 public:
  static constexpr int kFadeSamples = 24;  // 0.5 ms at 48 kHz
  // Output samples lag the requests by this many samples (the filter's delay).
  static constexpr int kDelaySamples = BandLimitedStep::kHalfWidth;

  explicit SpeakerSynth(int sample_rate_hz);

  // From the next sample on the speaker sounds `freq_hz` (0 or less: off).
  void setFrequency(double freq_hz);

  // The next sample, -1 to +1 apart from the filter's small overshoot.
  double nextSample();

 private:
  void advanceWave();
  void addStep(double offset, double delta);
  void restartWave();

  BandLimitedStep steps_;
  double sample_rate_hz_ = 0.0;
  bool gate_ = false;       // the program wants sound
  bool running_ = false;    // the wave moves (also while fading out)
  double phase_ = 0.0;      // cycles, 0 to 1; high in the first half
  double increment_ = 0.0;  // cycles per sample, 0 when inaudible
  double level_ = 0.0;      // the unfiltered wave now: +1, -1 or 0
  double fade_ = 0.0;       // 0 to 1

  static constexpr int kRing = 64;  // a power of two above kTaps + 1
  std::array<double, kRing> impulses_{};
  int head_ = 0;           // ring slot of the next sample
  double filtered_ = 0.0;  // running sum of the impulses
  int samples_since_step_ = 0;
  std::array<double, kDelaySamples> fade_delay_{};  // fade lined up with the filter
  int fade_head_ = 0;
  BandLimitedStep::Taps taps_{};
};

}  // namespace zelvoria
