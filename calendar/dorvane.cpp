/*
 * Creates the state on the given machine, starts the calendar up and enters its command loop.
 */
#include "calendar/dorvane.h"

#include "calendar/calendar_startup.h"
#include "calendar/command_loop.h"
#include "calendar/dorvane_state.h"

namespace zelvoria {

void RunDorvane(Machine& machine) {
  DorvaneState state(machine);
  StartDorvane(state);
  CommandLoop(state);
}

}  // namespace zelvoria
