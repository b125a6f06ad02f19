// What the program is told to wait, and when the speaker is busy.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/sound/sound.h"

namespace zelvoria {
namespace {

constexpr double kTick = 0.05492549321979919;  // 65536 / 1193180 s

struct ToneCase {
  double ticks;
  double seconds;
};

class ToneDuration : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ToneDuration, CallerWaitsForTheTicks) {
  Sound sound;
  EXPECT_NEAR(sound.tone(3.0, 777, GetParam().ticks), GetParam().seconds, 1e-9);
  EXPECT_FALSE(sound.busy(3.0 + GetParam().seconds));
}

INSTANTIATE_TEST_SUITE_P(Ticks, ToneDuration,
                         ::testing::Values(ToneCase{1, kTick}, ToneCase{18.2, 0.9996439766003452},
                                           ToneCase{0.07, 0.003844784525385944},
                                           ToneCase{0.02, 0.001098509864395984},
                                           ToneCase{0.795, 0.04366576710974036},
                                           ToneCase{2, 0.10985098643959838}, ToneCase{0, 0},
                                           ToneCase{-3, 0},
                                           ToneCase{std::numeric_limits<double>::quiet_NaN(), 0},
                                           ToneCase{std::numeric_limits<double>::infinity(), 0}),
                         [](const ::testing::TestParamInfo<ToneCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST(SoundTiming, BackToBackTonesFollowEachOther) {
  Sound sound;
  // Speaker effect 2 of the calendar: 0.795 + 0.795 + 0.213 ticks.
  double now = 10.0;
  now += sound.tone(now, 100, 0.795);
  now += sound.tone(now, 110, 0.795);
  now += sound.tone(now, 338, 0.213);
  EXPECT_NEAR(now - 10.0, 1.803 * kTick, 1e-9);
}

TEST(SoundTiming, ForegroundStringReturnsItsLength) {
  Sound sound;
  EXPECT_NEAR(sound.play(1.0, "T120 L4 C D E."), 0.5 + 0.5 + 0.75, 1e-9);
  EXPECT_FALSE(sound.busy(2.75));
}

TEST(SoundTiming, BackgroundStringReturnsAtOnceAndKeepsSounding) {
  Sound sound;
  EXPECT_EQ(sound.play(1.0, "MB T120 L4 C D"), 0.0);
  EXPECT_TRUE(sound.busy(1.0));
  EXPECT_TRUE(sound.busy(1.999));
  EXPECT_FALSE(sound.busy(2.0));
  // The settings carry over: this string is in the background too and
  // queues after the first one.
  EXPECT_EQ(sound.play(1.5, "E"), 0.0);
  EXPECT_TRUE(sound.busy(2.4));
  EXPECT_FALSE(sound.busy(2.5));
}

TEST(SoundTiming, ForegroundStringCutsQueuedBackgroundNotes) {
  Sound sound;
  EXPECT_EQ(sound.play(0.0, "MB T120 L4 C D"), 0.0);
  // The background C stops at 0.25 and D is dropped: the foreground C
  // sounds at once, for its own half second.
  EXPECT_NEAR(sound.play(0.25, "MF C"), 0.5, 1e-9);
  EXPECT_TRUE(sound.busy(0.74));
  EXPECT_FALSE(sound.busy(0.75));
}

TEST(SoundTiming, ToneCutsQueuedBackgroundNotes) {
  Sound sound;
  sound.play(0.0, "MB T120 L4 C D");
  EXPECT_NEAR(sound.tone(0.25, 1100, 0.75), 0.75 * kTick, 1e-9);
  EXPECT_FALSE(sound.busy(0.25 + 0.75 * kTick));
}

TEST(SoundTiming, BackgroundAfterATonePlaysAgain) {
  Sound sound;
  sound.play(0.0, "MB T120 L4 C D");
  const double wait = sound.tone(0.25, 1100, 1);
  // The tone cut the first string; a string asked for after it plays whole.
  EXPECT_EQ(sound.play(0.25 + wait, "E"), 0.0);
  EXPECT_TRUE(sound.busy(0.25 + wait + 0.499));
  EXPECT_FALSE(sound.busy(0.25 + wait + 0.5));
}

TEST(SoundTiming, ForegroundNoteInsideABackgroundStringHoldsTheCaller) {
  Sound sound;
  // C in the background, D in the foreground (ends at 1.0), E in the background.
  EXPECT_NEAR(sound.play(0.0, "T120 L4 MB C MF D MB E"), 1.0, 1e-9);
  EXPECT_TRUE(sound.busy(1.4));
  EXPECT_FALSE(sound.busy(1.5));
}

class LongBackgroundString : public ::testing::TestWithParam<int> {};

TEST_P(LongBackgroundString, NeverHoldsTheCallerAndPlaysWhole) {
  Sound sound;
  const int notes = GetParam();  // each lasts 1/32 s
  std::string music = "MB T120 L64 ";
  for (int i = 0; i < notes; ++i) music += i % 2 ? "C" : "N0";
  EXPECT_EQ(sound.play(0.0, music), 0.0);
  EXPECT_TRUE(sound.busy(notes / 32.0 - 0.001));
  EXPECT_FALSE(sound.busy(notes / 32.0));
}

INSTANTIATE_TEST_SUITE_P(Notes, LongBackgroundString, ::testing::Values(1, 32, 33, 40, 100),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "Notes";
                         });

TEST(SoundTiming, OldestQueuedBackgroundNotesGiveWay) {
  Sound sound;
  const std::string forty = "MB T120 L64 " + std::string(40, 'C');
  EXPECT_EQ(sound.play(0.0, forty), 0.0);
  // At 0.25 s notes 9-40 wait (1 s) and one more note would reach 1.03 s
  // ahead: note 9 gives way, the rest move up, the new note plays last.
  EXPECT_EQ(sound.play(0.25, "C"), 0.0);
  EXPECT_TRUE(sound.busy(1.249));
  EXPECT_FALSE(sound.busy(1.25));
}

TEST(SoundTiming, BackgroundQueueStaysWithinItsBound) {
  Sound sound;
  // The new-piece tune asked for faster than it plays: the queue never
  // reaches more than the bound ahead, and the newest tune always sounds.
  sound.play(0.0, "MBT255L16O4CBACDEGO6CC");
  const double tune_s = 2 * 60.0 / 255 / 2;  // two eighth notes at tempo 255
  for (int i = 1; i <= 30; ++i) {
    const double now = i * 0.01;
    EXPECT_EQ(sound.play(now, "ML L8 O1 E-<A"), 0.0);
    EXPECT_FALSE(sound.busy(now + SpeakerTimeline::kBackgroundAheadS + 1e-9)) << i;
    EXPECT_TRUE(sound.busy(now + tune_s - 1e-3)) << i;
  }
  // The music is kept as far as the bound allows: less than one tune short.
  EXPECT_TRUE(sound.busy(0.3 + SpeakerTimeline::kBackgroundAheadS - tune_s - 1e-3));
}

TEST(SoundTiming, ForegroundStringIsNotLimitedByTheBuffer) {
  Sound sound;
  EXPECT_NEAR(sound.play(0.0, "MF T120 L64 " + std::string(40, 'C')), 40.0 / 32, 1e-9);
}

TEST(SoundTiming, NotBusyBeforeAnySound) {
  Sound sound;
  EXPECT_FALSE(sound.busy(0.0));
  sound.tone(0.0, 440, 1);
  EXPECT_FALSE(sound.busy(kTick));  // the caller waited for the tone
}

}  // namespace
}  // namespace zelvoria
