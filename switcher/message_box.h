// The switcher's message box: a line of yellow text on dark grey for two
// seconds, over a saved screen.
#pragma once

#include <string_view>

#include "switcher/kivetra_run.h"

namespace zelvoria {

// A key ends the wait early and stays in the keyboard buffer.
void ShowMessage(KivetraRun& run, std::string_view text);

// The length of `text` without trailing blanks.
int TrimmedLength(std::string_view text);

}  // namespace zelvoria
