// Whether this process can have a window at all. Without a display SDL
// would quietly fall back to its offscreen driver and run unseen, so the
// window host asks first and fails with a message that says why.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zelvoria {

// Reads one environment variable: its value, or nullptr when unset.
using EnvironmentReader = std::function<const char*(const char*)>;

// The process's own environment.
EnvironmentReader processEnvironmentReader();

// Why there is no display to open a window on, or nothing when there may be
// one. A video driver named in SDL_VIDEODRIVER is the user's choice and is
// taken as it is.
std::optional<std::string> missingDisplay(const EnvironmentReader& env);

// True for SDL's drivers that show nothing (offscreen, dummy).
bool isUnseenVideoDriver(std::string_view driver);

}  // namespace zelvoria
