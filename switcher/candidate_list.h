// The candidates: the active start-up file of the chosen kind and its
// alternatives in the root folder of drive C:, sorted by name.
#pragma once

#include <string>
#include <vector>

#include "switcher/kivetra_run.h"

namespace zelvoria {

inline constexpr int kMaxCandidates = 1000;

// "Autoexec.???" or "Config.???".
std::string CandidatePattern(SwitchKind kind);

// Searches "C:\" + the pattern with hidden, system and read-only files,
// then makes the start-up folder current again (the program ends when
// that fails), then sorts. The list window starts at the first name.
void FillCandidates(KivetraRun& run);

// Ascending order of the names' upper-case forms.
void SortNames(std::vector<std::string>& names);

}  // namespace zelvoria
