// The window launcher's run: parse the options, open the window, run the
// program, give the exit status.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvoria {

// `name` is what error messages call the command; `args` are its arguments
// (an optional PROGRAM, then the options of launchUsage()).
int LaunchInWindow(std::string_view name, const std::vector<std::string>& args);

}  // namespace zelvoria
