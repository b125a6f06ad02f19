#include "toolkit/sound_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/sound/sound.h"
#include "tests/toolkit/toolkit_test_machine.h"

namespace zelvoria {
namespace {

using testing::TestMachine;
using Lines = std::vector<std::string>;

// The register writes of one FmNote, as the sound log shows them.
Lines noteWrites(int a0, int b0) {
  return {"fm 96 240", "fm 192 1", "fm 160 " + std::to_string(a0), "fm 176 " + std::to_string(b0)};
}

const Lines kKeyOff = {"fm 176 0", "fm 128 255"};

Lines joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct NoteCase {
  double freq_value;
  int block;
  int f;  // whole part of freq_value x 1.31
  int a0;
  int b0;
};

class FmNoteRegisters : public ::testing::TestWithParam<NoteCase> {};

TEST_P(FmNoteRegisters, WritesTheCalendarTablesValues) {
  const NoteCase c = GetParam();
  TestMachine m;
  FmNote(m.machine(), c.freq_value, c.block);
  EXPECT_EQ(m.log(), noteWrites(c.a0, c.b0));
  EXPECT_EQ(static_cast<int>(std::floor(c.freq_value * 1.31)), c.f);
  EXPECT_EQ(c.a0, c.f & 0xFF);
}

INSTANTIATE_TEST_SUITE_P(CalendarNotes, FmNoteRegisters,
                         ::testing::Values(NoteCase{477.8, 5, 625, 0x71, 0x36},
                                           NoteCase{1277.9, 12, 1674, 0x8A, 0x36},
                                           NoteCase{777.8, 5, 1018, 0xFA, 0x37},
                                           NoteCase{677.9, 12, 888, 0x78, 0x33},
                                           NoteCase{1077.8, 12, 1411, 0x83, 0x35}));

TEST(FmWrite, SelectsTheRegisterThenWritesTheValueLowByte) {
  TestMachine m;
  FmWrite(m.machine(), 0x1A0, 0x1FF);
  EXPECT_EQ(m.log(), (Lines{"fm 160 255"}));
}

TEST(FmKeyOff, ReleasesChannelZeroAndGivesItsModulatorARelease) {
  TestMachine m;
  FmKeyOff(m.machine());
  EXPECT_EQ(m.log(), kKeyOff);
}

TEST(FmSilence, SelectsRegisterZeroAndWritesNoData) {
  TestMachine m;
  FmWrite(m.machine(), 0xA0, 1);
  m.clearLog();
  FmSilence(m.machine());
  EXPECT_TRUE(m.log().empty());
  // A data write after it goes to register 0, which it left selected.
  m.machine().outPort(Sound::kFmDataPort, 7);
  EXPECT_EQ(m.log(), (Lines{"fm 0 7"}));
}

TEST(SpeakerEffect, PlaysEachEffectsTonesAndNothingForOtherNumbers) {
  const std::vector<std::pair<int, Lines>> cases = {
      {1, {"tone 777 0.07", "tone 1238 0.03", "tone 1438 0.03"}},
      {2, {"tone 100 0.795", "tone 110 0.795", "tone 338 0.213"}},
      {3,
       {"tone 777 0.07", "tone 1038 0.03", "tone 1238 0.03", "tone 1438 0.03", "tone 1838 0.02"}},
      {0, {}},
      {4, {}},
  };
  for (const auto& [effect, tones] : cases) {
    TestMachine m;
    SpeakerEffect(m.machine(), effect);
    EXPECT_EQ(m.log(), tones) << "effect " << effect;
  }
}

TEST(SpeakerEffect, EffectTwoLastsAboutOnePointEightTicks) {
  TestMachine m;
  const double start_s = m.host().now();
  SpeakerEffect(m.machine(), 2);
  const double ticks = (m.host().now() - start_s) / Sound::kTickSeconds;
  EXPECT_NEAR(ticks, 0.795 + 0.795 + 0.213, 0.01);
}

enum class Device { kNone, kSpeaker, kFm };

struct ChoiceCase {
  int sound_off;
  int fm_device;
  int speaker_device;
  Device calendar;
  Device switcher;
};

Device deviceHeard(const Lines& log) {
  if (log.empty()) return Device::kNone;
  return log.front().starts_with("fm") ? Device::kFm : Device::kSpeaker;
}

TEST(PlayEffect, CalendarAndSwitcherChooseTheirDevices) {
  const std::vector<ChoiceCase> cases = {
      {1, 1, 0, Device::kNone, Device::kNone},
      {1, 0, 0, Device::kNone, Device::kNone},
      {1, 0, 1, Device::kNone, Device::kNone},
      {0, 1, 0, Device::kFm, Device::kSpeaker},
      {0, 0, 0, Device::kSpeaker, Device::kSpeaker},
      {0, 0, 1, Device::kSpeaker, Device::kSpeaker},
      {0, 1, 1, Device::kNone, Device::kSpeaker},
      {0, 2, 0, Device::kSpeaker, Device::kSpeaker},  // only 1 selects the FM card
      {0, 1, 2, Device::kFm, Device::kSpeaker},       // only 1 silences it
      {2, 1, 0, Device::kFm, Device::kSpeaker},       // only 1 turns sound off
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "SoundOff " << c.sound_off << ", FmDevice " << c.fm_device
                                      << ", SpeakerDevice " << c.speaker_device);
    for (int effect = 1; effect <= 3; ++effect) {
      TestMachine calendar;
      PlayEffect(calendar.machine(), SoundSettings{c.sound_off, c.fm_device, c.speaker_device},
                 effect);
      EXPECT_EQ(deviceHeard(calendar.log()), c.calendar) << "calendar, effect " << effect;
      TestMachine switcher;
      PlayEffect(switcher.machine(), c.sound_off, effect);
      EXPECT_EQ(deviceHeard(switcher.log()), c.switcher) << "switcher, effect " << effect;
    }
  }
}

TEST(PlayEffect, CalendarFmEffectsPlayTheirRowsBetweenKeyOffs) {
  const std::vector<std::pair<int, Lines>> cases = {
      {1, joined({kKeyOff, noteWrites(0x71, 0x36), noteWrites(0x8A, 0x36), noteWrites(0xFA, 0x37),
                  kKeyOff})},
      {2, joined({kKeyOff, noteWrites(0x78, 0x33), noteWrites(0x83, 0x35), kKeyOff})},
      {3, joined({kKeyOff, noteWrites(0x78, 0x33), noteWrites(0x83, 0x35), kKeyOff})},
  };
  for (const auto& [effect, writes] : cases) {
    TestMachine m;
    PlayEffect(m.machine(), SoundSettings{0, 1, 0}, effect);
    EXPECT_EQ(m.log(), writes) << "effect " << effect;
  }
}

TEST(PlayEffect, SpeakerEffectTakesItsTimeAndAnFmEffectNone) {
  TestMachine speaker;
  PlayEffect(speaker.machine(), SoundSettings{0, 0, 0}, 2);
  EXPECT_GT(speaker.host().now(), 1.7 * Sound::kTickSeconds);
  TestMachine fm;
  PlayEffect(fm.machine(), SoundSettings{0, 1, 0}, 2);
  EXPECT_EQ(fm.host().now(), 0.0);
}

// Root mean square of the kept sound from `from_s` to `to_s`.
double rmsOf(const TestMachine& m, double from_s, double to_s) {
  const auto audio = const_cast<TestMachine&>(m).host().audio();
  const auto from = static_cast<std::size_t>(from_s * kAudioRate);
  const auto to = std::min(audio.size(), static_cast<std::size_t>(to_s * kAudioRate));
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(audio[i]) * audio[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

// The card keeps whatever a released operator does when no release rate was
// ever set: here the key-off without the release write, after a note.
TEST(PlayEffect, NoNoteIsLeftSoundingAfterAnFmEffect) {
  TestMachine unreleased;
  FmNote(unreleased.machine(), 777.8, 5);
  FmWrite(unreleased.machine(), 0xB0, 0);
  unreleased.machine().wait(1.0);
  ASSERT_GT(rmsOf(unreleased, 0.5, 1.0), 1000.0) << "the check below would find nothing";

  for (int effect = 1; effect <= 3; ++effect) {
    TestMachine m;
    PlayEffect(m.machine(), SoundSettings{0, 1, 0}, effect);
    m.machine().wait(1.0);
    EXPECT_LT(rmsOf(m, 0.02, 1.0), 4.0) << "effect " << effect;
  }
}

TEST(FmKeyOff, AHeldNoteKeepsItsFullLevelAfterTheReleaseWrite) {
  TestMachine plain;
  FmNote(plain.machine(), 777.8, 5);
  plain.machine().wait(0.5);
  TestMachine after_key_off;
  FmKeyOff(after_key_off.machine());
  FmNote(after_key_off.machine(), 777.8, 5);
  after_key_off.machine().wait(0.5);
  const double level = rmsOf(plain, 0.4, 0.5);
  ASSERT_GT(level, 1000.0);
  EXPECT_NEAR(rmsOf(after_key_off, 0.4, 0.5), level, level * 0.01);
}

}  // namespace
}  // namespace zelvoria
