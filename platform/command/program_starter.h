// The one way a command line reaches a program: the layer above the machine
// installs a starter that knows the programs of the suite. The machine never
// starts anything of the host.
#pragma once

#include <optional>
#include <string_view>

namespace zelvoria {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Runs the program called `name` (the command word as typed, e.g.
  // "stackrum" or "EDIT") with the rest of the line as `arguments` and
  // waits until it ends. Nothing when the name is not a program it knows;
  // otherwise the program's status. A MachineStop the program throws other
  // than its own end (a restart, a closed window) passes through.
  virtual std::optional<int> startProgram(std::string_view name, std::string_view arguments) = 0;
};

}  // namespace zelvoria
