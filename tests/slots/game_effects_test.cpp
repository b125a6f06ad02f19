// The four game effects on the speaker and the FM card, and the pace they
// give the spin.
#include <gtest/gtest.h>

#include "slots/game_effects.h"
#include "slots/reels.h"
#include "slots/start_and_end.h"
#include "tests/platform/recording_host.h"
#include "tests/slots/slots_harness.h"
#include "toolkit/sound_effects.h"

namespace zelvoria {
namespace {

using testing::SlotRun;

struct Heard {
  std::vector<std::string> sounds;
  double seconds = 0;
};

Heard Play(const SoundSettings& sound, int effect, int delay_count = 320) {
  SlotRun run;
  run.game();
  const double start = run.host().now();
  GameEffect(run.machine(), sound, delay_count, effect);
  return {run.sounds, run.host().now() - start};
}

TEST(GameEffect, SpeakerTonesOfEachEffect) {
  SoundSettings speaker;
  speaker.SpeakerDevice = 1;
  speaker.FmDevice = 1;  // the speaker wins
  using Tones = std::vector<std::string>;
  EXPECT_EQ(Play(speaker, 1).sounds, (Tones{"tone 777 0.05", "tone 138 0.04", "tone 1038 0.04"}));
  EXPECT_EQ(Play(speaker, 2).sounds, (Tones{"tone 100 0.795", "tone 110 0.795", "tone 120 0.795",
                                            "tone 130 0.795", "tone 140 0.795", "tone 338 0.213"}));
  EXPECT_EQ(Play(speaker, 3).sounds, (Tones{"tone 38 0.213"}));
  EXPECT_EQ(Play(speaker, 4).sounds, Tones(7, "tone 1118 0.213"));
  EXPECT_TRUE(Play(speaker, 0).sounds.empty());
  EXPECT_TRUE(Play(speaker, 5).sounds.empty());
}

TEST(GameEffect, BusyLoopsOfEffectsThreeAndFour) {
  SoundSettings speaker;
  speaker.SpeakerDevice = 1;
  const double tone = 0.213 / 18.2;
  // The busy loops grow with DelayCount: effect 3 waits DelayCount / 5
  // steps, effect 4 seven times DelayCount steps.
  const double three_short = Play(speaker, 3, 5).seconds;
  const double three_long = Play(speaker, 3, 5000).seconds;
  const double four_short = Play(speaker, 4, 5).seconds;
  const double four_long = Play(speaker, 4, 5000).seconds;
  EXPECT_GE(three_short, tone * 0.9);
  EXPECT_GE(four_short, 7 * tone * 0.9);
  const double step = (three_long - three_short) / (1000 - 1);
  EXPECT_GT(step, 0);
  EXPECT_NEAR(four_long - four_short, 7 * (5000 - 5) * step, 7 * 5000 * step * 0.02);
}

TEST(GameEffect, SilentWhenSoundIsOffOrThereIsNoDevice) {
  SoundSettings off;
  off.SoundOff = 1;
  off.SpeakerDevice = 1;
  off.FmDevice = 1;
  SoundSettings none;
  for (const SoundSettings& s : {off, none}) {
    for (int effect = 1; effect <= 4; ++effect) {
      const Heard heard = Play(s, effect, 32767);
      EXPECT_TRUE(heard.sounds.empty()) << effect;
      EXPECT_EQ(heard.seconds, 0.0) << effect;
    }
  }
}

TEST(GameEffect, FmNotesFollowAKeyOffAndASilenceButNoSilenceEndsThem) {
  SoundSettings fm;
  fm.FmDevice = 1;
  // The same register writes made by hand in the order the effects take.
  auto by_hand = [](const std::vector<std::pair<double, int>>& notes) {
    SlotRun run;
    run.game();
    FmKeyOff(run.machine());
    FmSilence(run.machine());
    for (const auto& [freq, block] : notes) FmNote(run.machine(), freq, block);
    FmKeyOff(run.machine());
    return run.sounds;
  };
  const std::vector<std::pair<double, int>> one = {
      {577.8, 5}, {1277.9, 12}, {877.8, 5}, {1177.9, 12}, {277.8, 8}};
  const std::vector<std::pair<double, int>> two = {
      {977.8, 5}, {1177.9, 12}, {977.8, 5}, {1177.9, 12}, {377.4, 7}};
  EXPECT_EQ(Play(fm, 1).sounds, by_hand(one));
  EXPECT_EQ(Play(fm, 2).sounds, by_hand(two));
  EXPECT_EQ(Play(fm, 3).sounds, by_hand({{876.9, 4}}));
  EXPECT_EQ(Play(fm, 4).sounds, by_hand(one));
  const std::vector<std::string> sounds = Play(fm, 3).sounds;
  ASSERT_FALSE(sounds.empty());
  // The last write is the key-off's, not a run of silence writes.
  SlotRun run;
  run.game();
  FmKeyOff(run.machine());
  EXPECT_EQ(
      std::vector<std::string>(sounds.end() - static_cast<long>(run.sounds.size()), sounds.end()),
      run.sounds);
}

// A losing spin (plum, bar, bar) on a started machine whose host keeps
// every picture it is shown: 60 frames of the tick, then the loss.
struct PacedSpin {
  double seconds = 0;
  std::size_t pictures = 0;
};

PacedSpin SpinWith(const SoundSettings& sound) {
  testing::TestDrive drive;
  HeadlessSettings settings;
  settings.limit_seconds = 3600;
  testing::RecordingHost host(settings);
  MachineConfig config;
  config.drive_c = drive.root();
  Machine machine(host, config);
  CorrazoGame game(machine, testing::BuiltPictures());
  SlotStartUp(game);
  game.sound = sound;
  host.keep_frames = true;
  const double start = host.now();
  SpinToStops(game, {2, 1, 2});
  machine.refresh();
  return {host.now() - start, host.frames.size()};
}

TEST(SpinPace, TheReelsTurnAtTheSpeakersPaceInEverySoundSetting) {
  const double tick = 0.213 / 18.2065 + 320 / 5 * 2000 / 33e6;  // tone and busy loop
  SoundSettings speaker;
  speaker.SpeakerDevice = 1;
  SoundSettings fm;
  fm.FmDevice = 1;
  SoundSettings off;
  off.SoundOff = 1;
  off.SpeakerDevice = 1;
  const std::pair<const char*, SoundSettings> cases[] = {
      {"speaker", speaker}, {"FM card", fm}, {"no device", SoundSettings{}}, {"sound off", off}};
  for (const auto& [what, sound] : cases) {
    const PacedSpin spin = SpinWith(sound);
    // Every frame is shown, and the spin lasts its 60 ticks (the speaker's
    // loss adds one tick and a chirp).
    EXPECT_GE(spin.pictures, 60u) << what;
    EXPECT_GE(spin.seconds, 60 * tick - 1e-6) << what;
    EXPECT_LT(spin.seconds, 62 * tick) << what;
  }
}

}  // namespace
}  // namespace zelvoria
