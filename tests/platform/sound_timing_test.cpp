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

TEST(SoundTiming, ForegroundWaitsBehindQueuedBackgroundNotes) {
  Sound sound;
  EXPECT_EQ(sound.play(0.0, "MB T120 L4 C D"), 0.0);
  EXPECT_NEAR(sound.play(0.25, "MF C"), 1.5 - 0.25, 1e-9);
}

TEST(SoundTiming, ToneWaitsBehindQueuedBackgroundNotes) {
  Sound sound;
  sound.play(0.0, "MB T120 L4 C D");
  EXPECT_NEAR(sound.tone(0.25, 1100, 0.75), 1.0 - 0.25 + 0.75 * kTick, 1e-9);
}

TEST(SoundTiming, ForegroundNoteInsideABackgroundStringHoldsTheCaller) {
  Sound sound;
  // C in the background, D in the foreground (ends at 1.0), E in the background.
  EXPECT_NEAR(sound.play(0.0, "T120 L4 MB C MF D MB E"), 1.0, 1e-9);
  EXPECT_TRUE(sound.busy(1.4));
  EXPECT_FALSE(sound.busy(1.5));
}

struct BufferCase {
  int notes;
  double wait_s;  // each note lasts 1/32 s
};

class BackgroundBuffer : public ::testing::TestWithParam<BufferCase> {};

TEST_P(BackgroundBuffer, CallerWaitsForRoom) {
  Sound sound;
  std::string music = "MB T120 L64 ";
  for (int i = 0; i < GetParam().notes; ++i) music += i % 2 ? "C" : "N0";
  EXPECT_NEAR(sound.play(0.0, music), GetParam().wait_s, 1e-9);
  EXPECT_TRUE(sound.busy(GetParam().notes / 32.0 - 0.001));
  EXPECT_FALSE(sound.busy(GetParam().notes / 32.0));
}

INSTANTIATE_TEST_SUITE_P(Notes, BackgroundBuffer,
                         ::testing::Values(BufferCase{1, 0.0}, BufferCase{32, 0.0},
                                           BufferCase{33, 1.0 / 32}, BufferCase{40, 8.0 / 32},
                                           BufferCase{100, 68.0 / 32}),
                         [](const ::testing::TestParamInfo<BufferCase>& info) {
                           return std::to_string(info.param.notes) + "Notes";
                         });

TEST(SoundTiming, BufferStaysFullAcrossStrings) {
  Sound sound;
  std::string forty = "MB T120 L64 " + std::string(40, 'C');
  EXPECT_NEAR(sound.play(0.0, forty), 0.25, 1e-9);
  // At 0.25 s notes 9-40 are waiting: one more note waits for note 9 to end.
  EXPECT_NEAR(sound.play(0.25, "C"), 9.0 / 32 - 0.25, 1e-9);
  // Later, once the queue has drained, a string fits again.
  EXPECT_EQ(sound.play(5.0, "C"), 0.0);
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
