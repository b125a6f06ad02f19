// The window launcher's link to the desktop: the window settings a run
// starts with, and what it keeps of the window when it ends.
#pragma once

#include "apps/desktop/desktop_run.h"
#include "platform/sdl/sdl_host.h"

namespace zelvoria {

// The window as the settings and the command line ask, titled with the
// program's name; its screenshot key writes into the screenshots folder.
SdlHostSettings windowSettingsFor(const DesktopRun& run, const EnvironmentLookup& env);

// Saves the window's size and place and the sound switch for next time;
// gives a message when that fails, else nothing.
std::string keepWindowSettings(const DesktopRun& run, SdlHost& host);

}  // namespace zelvoria
