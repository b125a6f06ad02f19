// The suite's program table, shared by the headless runner and the window
// launcher.
#pragma once

#include <string>

namespace zelvoria {

class Machine;

// Runs the program called `name` (lower case: testcard, stackrum, dorvane,
// corrazo, kivetra) on `machine` until it ends. Returns -1 for a name that is
// not in the table, otherwise the program's own status. A MachineStop thrown
// by the machine passes through to the caller.
int runProgram(const std::string& name, Machine& machine);

}  // namespace zelvoria
