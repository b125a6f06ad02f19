// The port's settings on the window launcher's command line. Each overrides
// the settings file for one run.
//
//   --size WxH          window size          --position X,Y | centred
//   --fullscreen        --windowed           --scaling sharp|integer
//   --volume N          --mute               --unmute
//
// (The processor rating is the launcher's --mhz.)
#pragma once

#include <string>
#include <vector>

#include "apps/desktop/port_settings.h"

namespace zelvoria {

// Applies the port's options among `args` to `settings` and gives back the
// other words in their order. A word that is the value of one of the
// launcher's own options (--c DIR, --cwd, --mhz) is passed on untouched.
// Throws OptionError naming the bad word.
std::vector<std::string> takePortOptions(const std::vector<std::string>& args,
                                         PortSettings& settings);

// True when `args` name drive C: (--c) or the processor rating (--mhz), so
// the launcher keeps its own default out of the way.
bool namesOption(const std::vector<std::string>& args, const std::string& option);

// The lines of the launcher's usage text for these options.
std::string portUsage();

}  // namespace zelvoria
