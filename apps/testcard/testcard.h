// The machine test card: shows the 16 colours, the three glyph sets, the
// keys and the mouse as they arrive, and sounds a tone on Space. It checks a
// user's set-up (window, keyboard layout, mouse, sound) without a program.
#pragma once

#include "platform/machine.h"

namespace zelvoria {

void RunTestCard(Machine& machine);

}  // namespace zelvoria
