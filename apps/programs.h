// The suite's program table, shared by the headless runner and the window
// launcher.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "shell/suite_programs.h"

namespace zelvoria {

class Machine;

// The programs of the start menu, in its order, whether built yet or not.
const std::vector<SuiteProgram>& suitePrograms();

// A program that cannot start on this machine, with the reason for the user.
class ProgramCannotStart : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs the program called `name` (lower case: testcard, stackrum, dorvane,
// corrazo, kivetra, shell, command) on `machine` until it ends. Returns -1 for a name that is
// not in the table, otherwise the program's own status. A MachineStop thrown
// by the machine passes through to the caller. Throws ProgramCannotStart when
// the program lacks what it needs to start (the slot machine without its
// background picture); from the start menu such a program just ends.
int runProgram(const std::string& name, Machine& machine);

}  // namespace zelvoria
