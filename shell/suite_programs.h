// The programs the shell offers, handed in by the layer that knows them, so
// that a program added to the suite shows in the menu without a change here.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zelvoria {

struct SuiteProgram {
  std::string name;         // as the command interpreter and the runner take it: "kivetra"
  std::string title;        // as the menu shows it: "Kivetra"
  std::string description;  // one line for the menu
  // The program may end after leaving P6.BAT in its start-up folder for
  // its caller: the shell then runs that file and starts the program again.
  bool leaves_edit_batch = false;
};

struct ShellPrograms {
  std::vector<SuiteProgram> menu;
  // Runs the program called `name` until it ends; -1 when it is not on
  // this machine. A MachineStop passes through.
  std::function<int(const std::string& name)> run;
};

}  // namespace zelvoria
