// The start-up file switcher Kivetra: start-up, the first question, the main
// screen and its command loop, until the program ends or restarts.
#pragma once

#include "platform/machine.h"

namespace zelvoria {

struct KivetraRun;

// Runs the switcher on `machine`; it leaves only by ending the program
// (machine.end()) or by the restart after a switch (machine.restart()).
[[noreturn]] void RunKivetra(Machine& machine);
// The same on a run the caller keeps, so that its state can be looked at.
[[noreturn]] void RunSwitcher(KivetraRun& run);

// The start-up values: DelayCount, the start-up folder and its names, the
// sound and editor settings, the mouse.
void StartKivetra(KivetraRun& run);
// The graphics screen with its tiled background on page 0.
void ShowSwitcherBackground(KivetraRun& run);
// Asks for AUTOEXEC.BAT or CONFIG.SYS and sets run.kind.
void ChooseFileType(KivetraRun& run);
// From the first question to the list with its first name highlighted.
void BuildSwitcherScreen(KivetraRun& run);

}  // namespace zelvoria
