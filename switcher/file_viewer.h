// The viewer: the first 20 lines of a candidate over the whole screen, until
// Esc.
#pragma once

#include <string_view>

#include "switcher/kivetra_run.h"

namespace zelvoria {

inline constexpr int kViewerLines = 20;
inline constexpr std::size_t kViewerLineWidth = 70;

// Shows "C:\" + name; nothing for the entry "Deleted". A file that cannot be
// opened or read gives a message instead, and the screen is put back.
void ViewFile(KivetraRun& run, std::string_view name);

// The View action of the command loop: the selected name, under the whole
// screen's mouse limits.
void ViewSelected(KivetraRun& run);

}  // namespace zelvoria
