// The desk calendar Dorvane: start-up, the command loop and the program end.
#pragma once

#include "platform/machine.h"

namespace zelvoria {

// Runs the calendar on `machine` until the user quits, then ends the program
// through machine.end().
[[noreturn]] void RunDorvane(Machine& machine);

}  // namespace zelvoria
