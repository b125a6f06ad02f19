// The three information panels around the list: how to name the
// alternatives, the title bar, and what accepting does.
#pragma once

#include "switcher/kivetra_run.h"

namespace zelvoria {

void DrawExamples(KivetraRun& run);

}  // namespace zelvoria
