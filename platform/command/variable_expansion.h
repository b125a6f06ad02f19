// "%" in a batch line as DOS expands it before the line runs: "%%" is one
// "%", "%0" to "%9" the batch file's parameters (empty past the last),
// "%NAME%" a value of the environment (empty when unset). A lone "%" with
// no closing one is dropped. Lines typed at the prompt are not expanded.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/command/environment.h"

namespace zelvoria {

std::string ExpandVariables(std::string_view line, std::span<const std::string> parameters,
                            const Environment& environment);

}  // namespace zelvoria
