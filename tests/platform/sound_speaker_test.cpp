// The speaker as heard: pitch, level, aliasing, starts and stops.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/sound/sound.h"
#include "tests/platform/sound_test_support.h"

namespace zelvoria {
namespace {

using namespace sound_test;

constexpr double kTicksPerSecond = 1193180.0 / 65536.0;
constexpr std::size_t kFilterDelay = SpeakerSynth::kDelaySamples;
constexpr std::size_t kFade = SpeakerSynth::kFadeSamples;

struct TimerCase {
  double requested_hz;
  double sounded_hz;
};

class TimerRounding : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerRounding, SpeakerSoundsAWholeDivisorOfTheTimerClock) {
  EXPECT_NEAR(speakerFrequencyHz(GetParam().requested_hz), GetParam().sounded_hz, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Frequencies, TimerRounding,
    ::testing::Values(TimerCase{777, 1193180.0 / 1536}, TimerCase{440, 1193180.0 / 2712},
                      TimerCase{1838, 1193180.0 / 649}, TimerCase{596590, 596590},
                      TimerCase{5e6, 1193180}, TimerCase{10, 1193180.0 / 65536},
                      TimerCase{1e-300, 1193180.0 / 65536}, TimerCase{0, 0}, TimerCase{-5, 0},
                      TimerCase{std::numeric_limits<double>::quiet_NaN(), 0}),
    [](const ::testing::TestParamInfo<TimerCase>& info) {
      return "Case" + std::to_string(info.index);
    });

class SpeakerPitch : public ::testing::TestWithParam<double> {};

TEST_P(SpeakerPitch, ZeroCrossingsGiveTheFrequency) {
  const double freq_hz = GetParam();
  Sound sound;
  sound.tone(0.0, freq_hz, kTicksPerSecond);
  const std::vector<int16_t> out = renderSeconds(sound, 1.0);
  // Two crossings per cycle; half a second in the steady middle.
  const int crossings = zeroCrossings(out, samplesOf(0.25), samplesOf(0.75));
  EXPECT_NEAR(crossings / 2.0 / 0.5, freq_hz, freq_hz * 0.005 + 2.0);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, SpeakerPitch,
                         ::testing::Values(100.0, 440.0, 777.0, 1838.0, 3951.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return std::to_string(static_cast<int>(info.param)) + "Hz";
                         });

TEST(Speaker, LevelIsAboutMinus12DbfsWithoutDc) {
  Sound sound;
  sound.tone(0.0, 440, kTicksPerSecond);
  const std::vector<int16_t> out = renderSeconds(sound, 1.0);
  const std::size_t from = samplesOf(0.1), to = samplesOf(0.9);
  const double level_db = 20.0 * std::log10(rms(out, from, to) / 32768.0);
  EXPECT_NEAR(level_db, -12.0, 0.5);
  EXPECT_LT(peak(out, from, to), 32768 / 3);  // room for the filter's ripple and FM
  EXPECT_LT(std::abs(mean(out, from, to)), 0.01 * Sound::kSpeakerLevel);
}

TEST(Speaker, NoAliasingBelowNyquist) {
  Sound sound;
  sound.tone(0.0, 4321, kTicksPerSecond);
  const std::vector<int16_t> out = renderSeconds(sound, 1.0);
  const double f = speakerFrequencyHz(4321);
  const std::size_t from = samplesOf(0.1), to = samplesOf(0.9);
  const double fundamental = amplitudeAt(out, from, to, f);
  EXPECT_NEAR(fundamental, 4.0 / 3.14159265 * Sound::kSpeakerLevel, 0.05 * Sound::kSpeakerLevel);
  // Harmonics above Nyquist fold back to these frequencies when a square
  // wave is drawn sample by sample: a plain one would show the 7th at -17 dB.
  for (int harmonic : {7, 9, 11, 13, 15}) {
    double alias_hz = std::fmod(harmonic * f, kAudioRate);
    if (alias_hz > kAudioRate / 2.0) alias_hz = kAudioRate - alias_hz;
    SCOPED_TRACE(harmonic);
    EXPECT_LT(20.0 * std::log10(amplitudeAt(out, from, to, alias_hz) / fundamental), -60.0);
  }
}

TEST(Speaker, ToneAboveThePassBandIsSilent) {
  Sound sound;
  sound.tone(0.0, 30000, kTicksPerSecond);
  const std::vector<int16_t> out = renderSeconds(sound, 0.5);
  EXPECT_LE(peak(out, 0, out.size()), 1);
}

TEST(Speaker, StartsAndStopsWithoutClicks) {
  Sound sound;
  // 100 Hz ending a quarter cycle after a whole number of cycles, so no edge
  // of the wave falls where it fades out.
  const double start_s = 0.1, length_s = 0.1025;
  sound.tone(start_s, 100, length_s * kTicksPerSecond);
  const std::vector<int16_t> out = renderSeconds(sound, 0.4);
  const std::size_t start = samplesOf(start_s) + kFilterDelay;
  const std::size_t end = samplesOf(start_s + length_s) + kFilterDelay;
  EXPECT_EQ(peak(out, 0, start - 2), 0);
  EXPECT_LT(largestJump(out, start - 2, start + kFade + 4), Sound::kSpeakerLevel / 12);
  EXPECT_LT(largestJump(out, end - 4, end + kFade + 4), Sound::kSpeakerLevel / 12);
  EXPECT_EQ(peak(out, end + kFade + 2, out.size()), 0);
  // In between the wave is at full height.
  EXPECT_GT(peak(out, start + kFade, end), Sound::kSpeakerLevel * 0.99);
}

struct LengthCase {
  double freq_hz;
  double ticks;
};

class SpeakerLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SpeakerLength, ToneSoundsForItsTicks) {
  Sound sound;
  const double length_s = sound.tone(0.01, GetParam().freq_hz, GetParam().ticks);
  const std::vector<int16_t> out = renderSeconds(sound, 0.2);
  // The wave stands at full height all the time it sounds, so the area under
  // its magnitude tells how long that was; the linear fades take as much at
  // the start as they add at the end.
  double area = 0.0;
  for (int16_t s : out) area += std::abs(s);
  const double sounded_s = area / Sound::kSpeakerLevel / kAudioRate;
  EXPECT_NEAR(sounded_s, length_s, 0.06 * length_s + 0.1e-3);
}

INSTANTIATE_TEST_SUITE_P(Effects, SpeakerLength,
                         ::testing::Values(LengthCase{777, 0.07}, LengthCase{1238, 0.03},
                                           LengthCase{1838, 0.02}, LengthCase{100, 0.795},
                                           LengthCase{338, 0.213}, LengthCase{1600, 2}),
                         [](const ::testing::TestParamInfo<LengthCase>& info) {
                           return std::to_string(static_cast<int>(info.param.freq_hz)) + "Hz" +
                                  std::to_string(info.index);
                         });

TEST(Speaker, BackToBackTonesJoinWithoutAGap) {
  Sound sound;
  double now = 0.05;
  now += sound.tone(now, 777, 0.07);
  now += sound.tone(now, 1238, 0.03);
  now += sound.tone(now, 1438, 0.03);
  const std::vector<int16_t> out = renderSeconds(sound, 0.1);
  // Every 0.5 ms window from the end of the fade-in to the end holds a full-height wave.
  const std::size_t from = samplesOf(0.05) + kFilterDelay + kFade;
  const std::size_t to = samplesOf(now) + kFilterDelay;
  for (std::size_t i = from; i + 24 <= to; i += 24) {
    SCOPED_TRACE(i);
    EXPECT_GT(rms(out, i, i + 24), 0.85 * Sound::kSpeakerLevel);
  }
}

TEST(Speaker, MusicStringsSoundTheirNotesAndSilences) {
  Sound sound;
  // Staccato quarter notes at 120: 0.375 s of A (440 Hz), then 0.125 s silence.
  EXPECT_NEAR(sound.play(0.0, "MS T120 L4 O3 A A"), 1.0, 1e-9);
  const std::vector<int16_t> out = renderSeconds(sound, 1.1);
  EXPECT_NEAR(zeroCrossings(out, samplesOf(0.05), samplesOf(0.35)) / 2.0 / 0.3, 440, 4);
  EXPECT_EQ(peak(out, samplesOf(0.39), samplesOf(0.49)), 0);
  EXPECT_GT(rms(out, samplesOf(0.55), samplesOf(0.85)), 0.95 * Sound::kSpeakerLevel);
  EXPECT_EQ(peak(out, samplesOf(0.89), out.size()), 0);
}

}  // namespace
}  // namespace zelvoria
