// The short sound effects of the calendar and the switcher, on the PC speaker
// or on the FM card at ports 388h/389h, and the FM register operations that
// the slot machine's own effects use as well.
#pragma once

#include "platform/machine.h"

namespace zelvoria {

// The suite's sound settings as the programs read them at start-up.
struct SoundSettings {
  int SoundOff = 0;       // 1: no effect sounds
  int FmDevice = 0;       // 1: effects on the FM card
  int SpeakerDevice = 0;  // 1: effects on the speaker
};

// The calendar's form: silent when SoundOff is 1; the speaker unless
// FmDevice is 1; silent when both device numbers are 1; else the FM card.
// Returns when the effect is over.
void PlayEffect(Machine& machine, const SoundSettings& settings, int effect);
// The switcher's form: silent when `sound_off` is 1, else the speaker.
void PlayEffect(Machine& machine, int sound_off, int effect);

// Effect 1, 2 or 3 as speaker tones; any other number plays nothing.
void SpeakerEffect(Machine& machine, int effect);

// One register write of the FM card, with the status reads after the index
// and after the value that give the card time to settle.
void FmWrite(Machine& machine, int reg, int value);
// Starts a note on channel 0: F = whole part of freq_value x 1.31; the high
// part of F and block_value x 4 share register B0h unlimited, as the
// effects' tables expect. Returns at once.
void FmNote(Machine& machine, double freq_value, int block_value);
// Releases channel 0 (B0h = 0) and gives its modulator the fastest release
// (80h = FFh), so that the released note ends instead of sounding forever.
void FmKeyOff(Machine& machine);
// 244 writes of register index 0 and no data: only takes time.
void FmSilence(Machine& machine);

}  // namespace zelvoria
