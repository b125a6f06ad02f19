// How a run of a program ends before the program itself returns: the window
// was closed, the script ran out, the time limit passed, or the program asked
// for a restart or an end. Thrown by the machine at its idle and wait points
// and caught by the program's main.
#pragma once

namespace zelvoria {

enum class StopReason {
  kProgramEnd,     // the program ended itself (exit status 0)
  kProgramFailed,  // the program ended itself after saying what failed (exit status 1)
  kHostClosed,     // the user closed the window
  kScriptDone,     // the headless script ran out (exit status 3)
  kTimeLimit,      // the headless time limit passed (exit status 124)
  kRestart,        // the program asked for a restart (exit status 4)
};

struct MachineStop {
  StopReason reason;
};

}  // namespace zelvoria
