// Measuring tools for the sound tests: render a stretch of the stream and
// look at its level, zero crossings and spectrum.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/sound/sound.h"

namespace zelvoria::sound_test {

inline std::size_t samplesOf(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kAudioRate));
}

inline std::vector<int16_t> renderSeconds(Sound& sound, double seconds) {
  std::vector<int16_t> out(samplesOf(seconds));
  sound.render(out.data(), out.size());
  return out;
}

inline double rms(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

inline double mean(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += s[i];
  return sum / static_cast<double>(to - from);
}

inline int peak(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
  int p = 0;
  for (std::size_t i = from; i < to; ++i) p = std::max(p, std::abs(static_cast<int>(s[i])));
  return p;
}

inline int zeroCrossings(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
  int count = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    if ((s[i - 1] < 0) != (s[i] < 0)) ++count;
  }
  return count;
}

// Largest step between neighbouring samples in [from, to).
inline int largestJump(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
  int jump = 0;
  for (std::size_t i = from + 1; i < to; ++i) jump = std::max(jump, std::abs(s[i] - s[i - 1]));
  return jump;
}

// Amplitude of the component at `freq_hz` in [from, to), Hann-windowed.
inline double amplitudeAt(const std::vector<int16_t>& s, std::size_t from, std::size_t to,
                          double freq_hz) {
  constexpr double kPi = std::numbers::pi;
  const double n = static_cast<double>(to - from);
  double re = 0.0, im = 0.0, window_sum = 0.0;
  for (std::size_t i = from; i < to; ++i) {
    const double k = static_cast<double>(i - from);
    const double w = 0.5 - 0.5 * std::cos(2.0 * kPi * k / n);
    const double angle = 2.0 * kPi * freq_hz * k / kAudioRate;
    re += w * s[i] * std::cos(angle);
    im -= w * s[i] * std::sin(angle);
    window_sum += w;
  }
  return 2.0 * std::hypot(re, im) / window_sum;
}

}  // namespace zelvoria::sound_test
