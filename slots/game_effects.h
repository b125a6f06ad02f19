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

}  // namespace zelvoria
