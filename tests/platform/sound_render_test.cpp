// The stream: its timing against machine time, latency, late events, and
// that it does not depend on how the host cuts it into buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sound/sound.h"
#include "tests/platform/sound_test_support.h"

namespace zelvoria {
namespace {

using namespace sound_test;

constexpr std::size_t kFilterDelay = SpeakerSynth::kDelaySamples;

std::size_t firstSound(const std::vector<int16_t>& out) {
  return static_cast<std::size_t>(
      std::find_if(out.begin(), out.end(), [](int16_t s) { return s != 0; }) - out.begin());
}

// A mix of everything: background music, tones and an FM note.
void scriptedCalls(Sound& sound) {
  sound.play(0.0, "MB T255 L16 O4 CBACDEGO6CC");
  double now = 0.05;
  now += sound.tone(now, 777, 0.07);
  now += sound.tone(now, 1238, 0.03);
  const double writes[][2] = {{0x23, 0x21}, {0x63, 0xF0}, {0x83, 0x0A}, {0xA0, 0x44}, {0xB0, 0x32}};
  for (const auto& w : writes) {
    sound.fmWrite(now, Sound::kFmIndexPort, static_cast<uint8_t>(w[0]));
    sound.fmWrite(now, Sound::kFmDataPort, static_cast<uint8_t>(w[1]));
  }
  sound.fmWrite(0.4, Sound::kFmIndexPort, 0xB0);
  sound.fmWrite(0.4, Sound::kFmDataPort, 0x12);
  sound.play(0.45, "MF ML O2 C D");
}

TEST(SoundStream, ChunkedRenderEqualsOneRender) {
  Sound whole;
  scriptedCalls(whole);
  const std::vector<int16_t> expected = renderSeconds(whole, 1.5);
  ASSERT_GT(rms(expected, 0, expected.size()), 1000.0);

  Sound chunked;
  scriptedCalls(chunked);
  std::vector<int16_t> got(expected.size());
  const std::size_t chunk_sizes[] = {1, 7, 333, 4096, 2, 1024, 17, 999};
  std::size_t done = 0;
  for (std::size_t i = 0; done < got.size(); ++i) {
    const std::size_t n = std::min(chunk_sizes[i % 8], got.size() - done);
    chunked.render(got.data() + done, n);
    done += n;
  }
  EXPECT_EQ(got, expected);
}

TEST(SoundStream, EventsStartAtTheirMachineTime) {
  Sound sound;
  sound.tone(0.25, 500, 2);
  const std::vector<int16_t> out = renderSeconds(sound, 0.4);
  const std::size_t start = firstSound(out);
  EXPECT_GE(start, samplesOf(0.25));
  EXPECT_LE(start, samplesOf(0.25) + kFilterDelay + 1);
}

TEST(SoundStream, LatencyDelaysTheStream) {
  Sound sound;
  sound.setLatency(0.05);
  sound.tone(0.25, 500, 2);
  const std::vector<int16_t> out = renderSeconds(sound, 0.4);
  const std::size_t start = firstSound(out);
  EXPECT_GE(start, samplesOf(0.30));
  EXPECT_LE(start, samplesOf(0.30) + kFilterDelay + 1);
}

struct CutCase {
  double latency_s;
  bool render_before_the_cut;  // the audio side has taken the stream up to the cut
};

class CutMusic : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutMusic, LeavesTheStreamForTheTone) {
  constexpr double kC = 261.63, kD = 293.66, kTone = 1000;
  Sound sound;
  const double late = GetParam().latency_s;
  sound.setLatency(late);
  sound.play(0.0, "MB T120 L4 O3 C D");  // C from 0 to 0.5 s, D to 1 s
  std::vector<int16_t> out;
  if (GetParam().render_before_the_cut) out = renderSeconds(sound, 0.25);
  sound.tone(0.25, kTone, 4);  // about 0.22 s
  const std::vector<int16_t> rest = renderSeconds(sound, 1.2 - out.size() / double(kAudioRate));
  out.insert(out.end(), rest.begin(), rest.end());

  auto at = [&](double from, double to, double freq) {
    return amplitudeAt(out, samplesOf(from + late), samplesOf(to + late), freq);
  };
  EXPECT_GT(at(0.05, 0.24, kC), 3000.0);
  EXPECT_GT(at(0.27, 0.46, kTone), 3000.0);
  EXPECT_LT(at(0.27, 0.46, kC), 300.0);
  EXPECT_LT(at(0.55, 1.0, kD), 300.0);
  EXPECT_LT(rms(out, samplesOf(0.55 + late), samplesOf(1.0 + late)), 50.0);
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutMusic,
                         ::testing::Values(CutCase{0.0, false}, CutCase{0.0, true},
                                           CutCase{0.05, false}, CutCase{0.05, true}),
                         [](const ::testing::TestParamInfo<CutCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST(SoundStream, LateEventStartsAtTheNextSample) {
  Sound sound;
  std::vector<int16_t> first = renderSeconds(sound, 0.1);
  // The tone was due at 0.05 s, which the stream has passed; it still ends
  // at its own time, 0.05 s + 18.2 ticks.
  sound.tone(0.05, 500, 18.2);
  std::vector<int16_t> rest = renderSeconds(sound, 1.0);
  EXPECT_EQ(peak(first, 0, first.size()), 0);
  EXPECT_LE(firstSound(rest), kFilterDelay + 1);
  const std::size_t end = samplesOf(0.05 + 0.99964) - first.size() + kFilterDelay;
  EXPECT_GT(rms(rest, end - 500, end - 50), 0.9 * Sound::kSpeakerLevel);
  EXPECT_EQ(peak(rest, end + SpeakerSynth::kFadeSamples + 2, rest.size()), 0);
}

TEST(SoundStream, LateFmWriteAppliesAtTheNextSample) {
  Sound sound;
  std::vector<int16_t> first = renderSeconds(sound, 0.1);
  const double writes[][2] = {{0x23, 0x21}, {0x63, 0xF0}, {0xA0, 0x44}, {0xB0, 0x32}};
  for (const auto& w : writes) {
    sound.fmWrite(0.02, Sound::kFmIndexPort, static_cast<uint8_t>(w[0]));
    sound.fmWrite(0.02, Sound::kFmDataPort, static_cast<uint8_t>(w[1]));
  }
  std::vector<int16_t> rest = renderSeconds(sound, 0.1);
  EXPECT_LE(firstSound(rest), 4u);
}

// A stream that fell behind the clock (its device stopped or started late)
// catches up: a tone asked for at 5 s starts at once, not after the 4.9 s
// the stream missed, and lasts as long as asked; the FM card likewise.
TEST(SoundStream, AStreamBehindTheClockCatchesUpToIt) {
  for (const bool speaker : {true, false}) {
    Sound sound;
    renderSeconds(sound, 0.1);
    EXPECT_FALSE(sound.soundQueued());
    if (speaker) {
      sound.tone(5.0, 500, 1.82);  // 0.1 s
    } else {
      for (const auto& w : std::vector<std::pair<int, int>>{
               {0x23, 0x21}, {0x63, 0xF0}, {0xA0, 0x44}, {0xB0, 0x32}}) {
        sound.fmWrite(5.0, Sound::kFmIndexPort, static_cast<uint8_t>(w.first));
        sound.fmWrite(5.0, Sound::kFmDataPort, static_cast<uint8_t>(w.second));
      }
    }
    EXPECT_TRUE(sound.soundQueued());
    sound.catchUp(5.0);
    const std::vector<int16_t> out = renderSeconds(sound, 0.3);
    EXPECT_FALSE(sound.soundQueued());
    EXPECT_LE(firstSound(out), kFilterDelay + 4) << speaker;
    if (speaker) {
      const std::size_t end = samplesOf(0.1) + kFilterDelay + SpeakerSynth::kFadeSamples + 2;
      EXPECT_EQ(peak(out, end, out.size()), 0);
    }
  }
}

// Catching up keeps what lies ahead of the clock in its place, and never
// takes a stream back.
TEST(SoundStream, CatchingUpKeepsLaterSoundsInTheirPlace) {
  struct Case {
    double rendered_s, now_s, tone_s, heard_after_s;
  };
  const Case cases[] = {
      {0.1, 4.9, 5.0, 0.1},     // behind: the tone is 0.1 s from now
      {0.1, 0.05, 0.25, 0.15},  // the stream is ahead of the clock: unchanged
      {0.1, 0.1, 0.25, 0.15},   // in step: unchanged
  };
  for (const Case& c : cases) {
    Sound sound;
    renderSeconds(sound, c.rendered_s);
    sound.tone(c.tone_s, 500, 2);
    sound.catchUp(c.now_s);
    const std::vector<int16_t> out = renderSeconds(sound, 0.3);
    EXPECT_GE(firstSound(out), samplesOf(c.heard_after_s)) << c.now_s;
    EXPECT_LE(firstSound(out), samplesOf(c.heard_after_s) + kFilterDelay + 1) << c.now_s;
  }
}

// Calls that all lie ahead of what the stream has reached.
void futureCalls(Sound& sound) {
  for (int i = 0; i < 200; ++i) {
    const double at = 10.0 + i * 0.01;
    sound.play(at, "MB T255 L64 O3 C E G");
    sound.fmWrite(at, Sound::kFmIndexPort, 0xA0);
    sound.fmWrite(at, Sound::kFmDataPort, static_cast<uint8_t>(i));
    sound.fmWrite(at, Sound::kFmIndexPort, 0xB0);
    sound.fmWrite(at, Sound::kFmDataPort, 0x32);
  }
}

TEST(SoundStream, ProgramCallsWhileTheAudioThreadRenders) {
  Sound sound;
  sound.fmWrite(0.0, Sound::kFmIndexPort, 0x63);
  sound.fmWrite(0.0, Sound::kFmDataPort, 0xF0);
  std::atomic<bool> calls_done = false;
  // The audio thread renders 4.8 s in small buffers, well short of 10 s.
  std::thread audio([&] {
    std::vector<int16_t> buffer(64);
    for (int i = 0; i < 3600; ++i) sound.render(buffer.data(), buffer.size());
    while (!calls_done) std::this_thread::yield();
  });
  futureCalls(sound);
  calls_done = true;
  audio.join();
  std::vector<int16_t> got = renderSeconds(sound, 8.0);

  Sound reference;
  reference.fmWrite(0.0, Sound::kFmIndexPort, 0x63);
  reference.fmWrite(0.0, Sound::kFmDataPort, 0xF0);
  futureCalls(reference);
  std::vector<int16_t> skipped(3600 * 64);
  reference.render(skipped.data(), skipped.size());
  const std::vector<int16_t> expected = renderSeconds(reference, 8.0);
  ASSERT_GT(rms(expected, 0, expected.size()), 1000.0);
  EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace zelvoria
