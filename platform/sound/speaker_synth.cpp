#include "platform/sound/speaker_synth.h"

#include <algorithm>
#include <cmath>

namespace zelvoria {

double speakerFrequencyHz(double freq_hz) {
  if (!(freq_hz > 0.0)) return 0.0;
  const double divisor = std::clamp(std::round(kTimerClockHz / freq_hz), 1.0, 65536.0);
  return kTimerClockHz / divisor;
}

SpeakerSynth::SpeakerSynth(int sample_rate_hz) : sample_rate_hz_(sample_rate_hz) {}

void SpeakerSynth::setFrequency(double freq_hz) {
  const double actual_hz = speakerFrequencyHz(freq_hz);
  if (actual_hz <= 0.0) {
    gate_ = false;  // the wave runs on while it fades out
    return;
  }
  gate_ = true;
  if (actual_hz >= BandLimitedStep::kCutoff * sample_rate_hz_) {
    // Above the pass band the filtered wave is its mean: silence.
    if (level_ != 0.0) addStep(0.0, -level_);
    level_ = 0.0;
    increment_ = 0.0;
    running_ = true;
    return;
  }
  if (!running_ || increment_ == 0.0) restartWave();
  increment_ = actual_hz / sample_rate_hz_;
  running_ = true;
}

double SpeakerSynth::nextSample() {
  if (running_) advanceWave();

  fade_ =
      gate_ ? std::min(1.0, fade_ + 1.0 / kFadeSamples) : std::max(0.0, fade_ - 1.0 / kFadeSamples);
  if (!gate_ && fade_ == 0.0) running_ = false;
  const double delayed_fade = fade_delay_[fade_head_];
  fade_delay_[fade_head_] = fade_;
  fade_head_ = (fade_head_ + 1) % kDelaySamples;

  filtered_ += impulses_[head_];
  impulses_[head_] = 0.0;
  head_ = (head_ + 1) & (kRing - 1);
  // Once every impulse has been summed the filtered wave equals the plain
  // one; taking that value keeps rounding errors from building up.
  if (++samples_since_step_ > BandLimitedStep::kTaps) filtered_ = level_;
  return filtered_ * delayed_fade;
}

void SpeakerSynth::advanceWave() {
  if (increment_ <= 0.0) return;
  double left = increment_;  // cycles still to go in this sample
  double done = 0.0;
  for (;;) {
    const double edge = phase_ < 0.5 ? 0.5 : 1.0;
    const double distance = edge - phase_;
    if (distance > left) {
      phase_ += left;
      return;
    }
    left -= distance;
    done += distance;
    const double new_level = edge == 0.5 ? -1.0 : 1.0;
    addStep(done / increment_, new_level - level_);
    level_ = new_level;
    phase_ = edge == 1.0 ? 0.0 : edge;
  }
}

void SpeakerSynth::addStep(double offset, double delta) {
  steps_.impulse(offset, taps_);
  for (int k = 0; k < BandLimitedStep::kTaps; ++k) {
    impulses_[(head_ + k) & (kRing - 1)] += delta * taps_[k];
  }
  samples_since_step_ = 0;
}

void SpeakerSynth::restartWave() {
  phase_ = 0.0;
  addStep(0.0, 1.0 - level_);
  level_ = 1.0;
}

}  // namespace zelvoria
