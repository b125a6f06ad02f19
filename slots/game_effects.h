// The slot machine's four sound effects, on the PC speaker or the FM card.
#pragma once

#include "platform/machine.h"
#include "toolkit/sound_effects.h"

namespace zelvoria {

// Effect 1-4 (any other number plays nothing): silent when SoundOff is 1;
// the speaker when SpeakerDevice is not 0; else the FM card when FmDevice
// is not 0; else silent. `delay_count` sizes the busy loops of effects 3
// and 4 on the speaker. Returns when the effect has finished.
void GameEffect(Machine& machine, const SoundSettings& sound, int delay_count, int effect);

// Effect 3 as the tick of one frame of the spin. The speaker's tick sets the
// pace of the reels; silent or on the FM card, where the effect takes no
// time, the frame waits as long as the speaker's tick would have lasted, so
// that the reels are seen turning in every sound setting.
void SpinTick(Machine& machine, const SoundSettings& sound, int delay_count);

}  // namespace zelvoria
