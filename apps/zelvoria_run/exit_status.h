// How a run of a program ends, as an exit status.
#pragma once

#include <optional>

#include "platform/machine_stop.h"

namespace zelvoria {

inline constexpr int kExitBadCommandLine = 2;
// The program or its window could not start (no display, missing data).
inline constexpr int kExitCannotStart = 1;

// 0 the program ended (or its window was closed), 1 it ended after showing a
// failure, 3 the script ran out, 124 the time limit passed, 4 the program
// asked for a restart.
int exitStatusFor(StopReason reason);

// Why a run ended, from what the machine threw (nothing when the program
// returned by itself) and what the host asked for. The program's own end and
// restart stand; a stop the host asked for is told by the host, which knows
// whether its script ran out or its time was up.
StopReason runEndReason(std::optional<StopReason> thrown, std::optional<StopReason> host_stop);

}  // namespace zelvoria
