// The FM card: register writes through ports 388h/389h reach the chip at
// their machine time.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/sound/sound.h"
#include "tests/platform/sound_test_support.h"

namespace zelvoria {
namespace {

using namespace sound_test;

void write(Sound& sound, double now_s, uint8_t reg, uint8_t value) {
  sound.fmWrite(now_s, Sound::kFmIndexPort, reg);
  sound.fmWrite(now_s, Sound::kFmDataPort, value);
}

// Channel 0 as a plain sine: the modulator stays silent (attack rate 0 from
// reset), the carrier holds its level while the key is down and releases in
// about 80 ms.
void sineInstrument(Sound& sound, double now_s) {
  write(sound, now_s, 0x23, 0x21);  // carrier: sustained, multiple 1
  write(sound, now_s, 0x43, 0x00);  // full level
  write(sound, now_s, 0x63, 0xF0);  // attack 15, decay 0
  write(sound, now_s, 0x83, 0x0A);  // sustain level 0, release 10
  write(sound, now_s, 0xC0, 0x00);
}

// 440 Hz: block 4, F-number 580.
void keyOn440(Sound& sound, double now_s) {
  write(sound, now_s, 0xA0, 0x44);
  write(sound, now_s, 0xB0, 0x20 | (4 << 2) | 0x02);
}

void keyOff(Sound& sound, double now_s) {
  write(sound, now_s, 0xB0, (4 << 2) | 0x02);
}

std::size_t firstSound(const std::vector<int16_t>& out) {
  return static_cast<std::size_t>(
      std::find_if(out.begin(), out.end(), [](int16_t s) { return s != 0; }) - out.begin());
}

TEST(FmCard, SilentUntilANoteIsKeyedOn) {
  Sound sound;
  sineInstrument(sound, 0.0);
  const std::vector<int16_t> out = renderSeconds(sound, 0.2);
  EXPECT_EQ(peak(out, 0, out.size()), 0);
}

TEST(FmCard, KeyOnSoundsTheNoteAndKeyOffDecaysToSilence) {
  Sound sound;
  sineInstrument(sound, 0.0);
  keyOn440(sound, 0.1);
  keyOff(sound, 0.5);
  const std::vector<int16_t> out = renderSeconds(sound, 1.0);

  const std::size_t start = firstSound(out);
  EXPECT_GE(start, samplesOf(0.1));
  EXPECT_LE(start, samplesOf(0.1) + 4);
  const double on_rms = rms(out, samplesOf(0.2), samplesOf(0.5));
  EXPECT_GT(on_rms, 1000.0);
  EXPECT_NEAR(zeroCrossings(out, samplesOf(0.2), samplesOf(0.5)) / 2.0 / 0.3, 440.0, 4.0);
  EXPECT_LT(rms(out, samplesOf(0.52), samplesOf(0.54)), on_rms);  // releasing
  EXPECT_LT(rms(out, samplesOf(0.8), samplesOf(1.0)), 0.01 * on_rms);
}

TEST(FmCard, DataGoesToTheSelectedRegisterOnly) {
  Sound sound;
  sineInstrument(sound, 0.0);
  write(sound, 0.0, 0xA0, 0x44);
  // The key-on value lands in A0h (a frequency), not in B0h.
  sound.fmWrite(0.0, Sound::kFmIndexPort, 0xA0);
  sound.fmWrite(0.0, Sound::kFmDataPort, 0x32);
  // Other ports are not the card's.
  sound.fmWrite(0.0, 0x38A, 0xB0);
  sound.fmWrite(0.0, 0x38B, 0x32);
  const std::vector<int16_t> out = renderSeconds(sound, 0.2);
  EXPECT_EQ(peak(out, 0, out.size()), 0);
}

TEST(FmCard, StatusReadsZero) {
  Sound sound;
  keyOn440(sound, 0.0);
  EXPECT_EQ(sound.fmRead(Sound::kFmIndexPort), 0);
  EXPECT_EQ(sound.fmRead(Sound::kFmDataPort), 0);
}

// Waveform select works only while register 01h has bit 5 set, as on the OPL2.
std::vector<int16_t> halfSineNote(bool enable_waveform_select) {
  Sound sound;
  sineInstrument(sound, 0.0);
  if (enable_waveform_select) write(sound, 0.0, 0x01, 0x20);
  write(sound, 0.0, 0xE3, 0x01);  // carrier: half sine
  keyOn440(sound, 0.0);
  return renderSeconds(sound, 0.2);
}

TEST(FmCard, WaveformSelectNeedsItsEnableBit) {
  Sound plain;
  sineInstrument(plain, 0.0);
  keyOn440(plain, 0.0);
  const std::vector<int16_t> sine = renderSeconds(plain, 0.2);

  EXPECT_EQ(halfSineNote(false), sine);

  const std::vector<int16_t> half = halfSineNote(true);
  const auto [low, high] = std::minmax_element(half.begin() + samplesOf(0.05), half.end());
  EXPECT_GT(*high, 1000);
  EXPECT_GT(*low, -*high / 20);  // the negative half is gone
}

TEST(FmCard, EnableBitAppliesWaveformsWrittenBeforeIt) {
  Sound sound;
  sineInstrument(sound, 0.0);
  write(sound, 0.0, 0xE3, 0x01);
  keyOn440(sound, 0.0);
  write(sound, 0.1, 0x01, 0x20);
  const std::vector<int16_t> out = renderSeconds(sound, 0.2);
  const auto low_before =
      *std::min_element(out.begin() + samplesOf(0.05), out.begin() + samplesOf(0.1));
  const auto low_after = *std::min_element(out.begin() + samplesOf(0.11), out.end());
  EXPECT_LT(low_before, -1000);  // full sine
  EXPECT_GT(low_after, low_before / 20);
}

TEST(FmCard, MixesWithTheSpeaker) {
  Sound both;
  sineInstrument(both, 0.0);
  keyOn440(both, 0.0);
  both.tone(0.0, 1000, 5);
  Sound fm_only;
  sineInstrument(fm_only, 0.0);
  keyOn440(fm_only, 0.0);
  Sound speaker_only;
  speaker_only.tone(0.0, 1000, 5);
  const std::vector<int16_t> a = renderSeconds(both, 0.2);
  const std::vector<int16_t> b = renderSeconds(fm_only, 0.2);
  const std::vector<int16_t> c = renderSeconds(speaker_only, 0.2);
  int worst = 0;
  for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i] - c[i]));
  EXPECT_LE(worst, 1);  // rounding only
  EXPECT_GT(rms(b, samplesOf(0.05), samplesOf(0.2)), 1000.0);
  EXPECT_GT(rms(c, samplesOf(0.05), samplesOf(0.2)), 1000.0);
}

}  // namespace
}  // namespace zelvoria
