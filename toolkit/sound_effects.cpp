#include "toolkit/sound_effects.h"

#include <array>
#include <cmath>
#include <span>

namespace zelvoria {
namespace {

constexpr uint16_t kFmIndexPort = 0x388;
constexpr uint16_t kFmDataPort = 0x389;
constexpr int kIndexSettleReads = 6;
constexpr int kDataSettleReads = 35;
constexpr int kSilenceWrites = 244;

constexpr int kModulatorAttackDecay = 0x60;
constexpr int kFeedbackConnection = 0xC0;
constexpr int kFrequencyLow = 0xA0;
constexpr int kKeyOnBlockFrequencyHigh = 0xB0;
constexpr int kKeyOn = 0x20;
constexpr int kModulatorSustainRelease = 0x80;
// Sustain level 15 is never reached with decay rate 0, so a held note keeps
// its full level; release rate 15 ends a released note within milliseconds.
constexpr int kEndingRelease = 0xFF;

struct SpeakerTone {
  double freq_hz = 0.0;
  double ticks = 0.0;
};

struct FmNoteValues {
  double freq_value = 0.0;
  int block_value = 0;
};

constexpr std::array<SpeakerTone, 3> kSpeakerEffect1 = {{{777, 0.07}, {1238, 0.03}, {1438, 0.03}}};
constexpr std::array<SpeakerTone, 3> kSpeakerEffect2 = {{{100, 0.795}, {110, 0.795}, {338, 0.213}}};
constexpr std::array<SpeakerTone, 5> kSpeakerEffect3 = {
    {{777, 0.07}, {1038, 0.03}, {1238, 0.03}, {1438, 0.03}, {1838, 0.02}}};

constexpr std::array<FmNoteValues, 3> kCalendarFmEffect1 = {{{477.8, 5}, {1277.9, 12}, {777.8, 5}}};
constexpr std::array<FmNoteValues, 2> kCalendarFmEffect2And3 = {{{677.9, 12}, {1077.8, 12}}};

void playTones(Machine& machine, std::span<const SpeakerTone> tones) {
  for (const SpeakerTone& t : tones) machine.tone(t.freq_hz, t.ticks);
}

void calendarFmEffect(Machine& machine, int effect) {
  std::span<const FmNoteValues> notes;
  if (effect == 1) {
    notes = kCalendarFmEffect1;
  } else if (effect == 2 || effect == 3) {
    notes = kCalendarFmEffect2And3;
  }
  FmKeyOff(machine);
  FmSilence(machine);
  for (const FmNoteValues& n : notes) FmNote(machine, n.freq_value, n.block_value);
  FmKeyOff(machine);
  FmSilence(machine);
}

}  // namespace

void PlayEffect(Machine& machine, const SoundSettings& settings, int effect) {
  if (settings.SoundOff == 1) return;
  if (settings.FmDevice != 1) {
    SpeakerEffect(machine, effect);
  } else if (settings.SpeakerDevice != 1) {
    calendarFmEffect(machine, effect);
  }
}

void PlayEffect(Machine& machine, int sound_off, int effect) {
  if (sound_off == 1) return;
  SpeakerEffect(machine, effect);
}

void SpeakerEffect(Machine& machine, int effect) {
  switch (effect) {
    case 1:
      playTones(machine, kSpeakerEffect1);
      return;
    case 2:
      playTones(machine, kSpeakerEffect2);
      return;
    case 3:
      playTones(machine, kSpeakerEffect3);
      return;
    default:
      return;
  }
}

void FmWrite(Machine& machine, int reg, int value) {
  machine.outPort(kFmIndexPort, static_cast<uint8_t>(reg & 0xFF));
  for (int i = 0; i < kIndexSettleReads; ++i) machine.inPort(kFmIndexPort);
  machine.outPort(kFmDataPort, static_cast<uint8_t>(value & 0xFF));
  for (int i = 0; i < kDataSettleReads; ++i) machine.inPort(kFmDataPort);
}

void FmNote(Machine& machine, double freq_value, int block_value) {
  const long f = static_cast<long>(std::floor(freq_value * 1.31));
  FmWrite(machine, kModulatorAttackDecay, 0xF0);  // attack 15, decay 0
  FmWrite(machine, kFeedbackConnection, 1);       // additive, no feedback
  FmWrite(machine, kFrequencyLow, static_cast<int>(f & 0xFF));
  FmWrite(machine, kKeyOnBlockFrequencyHigh,
          static_cast<int>(((f & 0xFF00) / 256) | (block_value * 4) | kKeyOn));
}

void FmKeyOff(Machine& machine) {
  FmWrite(machine, kKeyOnBlockFrequencyHigh, 0);
  // Nothing else sets the modulator's release, which a card starts with at 0
  // (never): the keyed-off operator would go on sounding at full level for
  // good, and since B0h = 0 also clears the block and the frequency's high
  // bits, as a sub-audible 6 Hz wave that takes 21 dB of the mix.
  FmWrite(machine, kModulatorSustainRelease, kEndingRelease);
}

void FmSilence(Machine& machine) {
  for (int i = 0; i < kSilenceWrites; ++i) machine.outPort(kFmIndexPort, 0);
}

}  // namespace zelvoria
