/*
 * Plays four short effects from constant tables, as timed tones on the speaker or as notes on the
 * FM card. GameEffect reads the sound settings and picks the device, and the speaker wins when
 * both are set. SpinTick builds on effect 3 and adds its own wait where the speaker has not
 * already supplied the time.
 */
#include "slots/game_effects.h"

#include <array>
#include <span>

#include "platform/timer_chip.h"

namespace zelvoria {

namespace {

struct Tone {
  double freq_hz;
  double ticks;
};

struct Note {
  double freq_value;
  int block_value;
};

constexpr std::array<Tone, 3> kSpeaker1 = {{{777, 0.05}, {138, 0.04}, {1038, 0.04}}};
constexpr std::array<Tone, 6> kSpeaker2 = {
    {{100, 0.795}, {110, 0.795}, {120, 0.795}, {130, 0.795}, {140, 0.795}, {338, 0.213}}};
constexpr Tone kSpeaker3 = {38, 0.213};
constexpr Tone kSpeaker4 = {1118, 0.213};
// The timer's input clock over its full 16-bit count, about 18.2 ticks a second, so 0.213 ticks
// last roughly 0.0117 seconds.
constexpr double kTicksPerSecond = TimerChip::kInputHz / 65536.0;
constexpr int kSpeaker4Repeats = 7;

constexpr std::array<Note, 5> kFm1And4 = {
    {{577.8, 5}, {1277.9, 12}, {877.8, 5}, {1177.9, 12}, {277.8, 8}}};
constexpr std::array<Note, 5> kFm2 = {
    {{977.8, 5}, {1177.9, 12}, {977.8, 5}, {1177.9, 12}, {377.4, 7}}};
constexpr std::array<Note, 1> kFm3 = {{{876.9, 4}}};

void SpeakerEffect(Machine& machine, int delay_count, int effect) {
  switch (effect) {
    case 1:
      for (const Tone& t : kSpeaker1) machine.tone(t.freq_hz, t.ticks);
      return;
    case 2:
      for (const Tone& t : kSpeaker2) machine.tone(t.freq_hz, t.ticks);
      return;
    case 3:
      machine.tone(kSpeaker3.freq_hz, kSpeaker3.ticks);
      // Whole-number division: a delay count of 5 gives one step, and 0 to 4 give none.
      machine.busyWait(delay_count / 5);
      return;
    case 4:
      for (int i = 0; i < kSpeaker4Repeats; ++i) {
        machine.tone(kSpeaker4.freq_hz, kSpeaker4.ticks);
        machine.busyWait(delay_count);
      }
      return;
    default:
      return;
  }
}

std::span<const Note> FmNotes(int effect) {
  switch (effect) {
    case 1:
    case 4:
      return kFm1And4;
    case 2:
      return kFm2;
    case 3:
      return kFm3;
    default:
      return {};
  }
}

}  // namespace

void GameEffect(Machine& machine, const SoundSettings& sound, int delay_count, int effect) {
  if (sound.SoundOff == 1) return;
  if (sound.SpeakerDevice != 0) {
    SpeakerEffect(machine, delay_count, effect);
    return;
  }
  if (sound.FmDevice == 0) return;
  const std::span<const Note> notes = FmNotes(effect);
  // An unknown effect number stops here, before the card is touched.
  if (notes.empty()) return;
  FmKeyOff(machine);
  FmSilence(machine);
  for (const Note& n : notes) FmNote(machine, n.freq_value, n.block_value);
  // Unlike the calendar's effects, no silence follows the last key-off.
  FmKeyOff(machine);
}

void SpinTick(Machine& machine, const SoundSettings& sound, int delay_count) {
  GameEffect(machine, sound, delay_count, 3);
  // The speaker has already taken the tick's time inside GameEffect, so a second wait would slow
  // the reels. The test must match GameEffect's own choice of the speaker.
  if (sound.SoundOff != 1 && sound.SpeakerDevice != 0) return;
  machine.wait(kSpeaker3.ticks / kTicksPerSecond);
  machine.busyWait(delay_count / 5);
}

}  // namespace zelvoria
