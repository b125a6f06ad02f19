// Two file actions of the command loop: Edit hands the selected file to the
// text editor through P6.BAT and ends the program; Delete removes it after
// asking.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "switcher/kivetra_run.h"

namespace zelvoria {

// The four lines of P6.BAT for the file `name` in the root of drive C:.
std::array<std::string, 4> EditHandOffLines(const KivetraRun& run, std::string_view name);
// HomePath + "\P6.BAT" (two backslashes at the root, which reach the root).
std::string HandOffFileName(const KivetraRun& run);

// Writes P6.BAT and ends the program. When the file cannot be written, a
// message says so, no part-written file is left, and the loop goes on.
void EditSelected(KivetraRun& run);

// Asks, refuses the active files, deletes "C:\" + the selected name and
// marks the entry "Deleted". A file the drive would not delete (read-only,
// hidden or system, a disk error) is not marked; a message says why.
void DeleteSelected(KivetraRun& run);

}  // namespace zelvoria
