#include "apps/zelvoria_run/exit_status.h"

namespace zelvoria {

int exitStatusFor(StopReason reason) {
  switch (reason) {
    case StopReason::kProgramEnd:
    case StopReason::kHostClosed:
      return 0;
    case StopReason::kProgramFailed:
      return 1;
    case StopReason::kScriptDone:
      return 3;
    case StopReason::kTimeLimit:
      return 124;
    case StopReason::kRestart:
      return 4;
  }
  return 0;
}

StopReason runEndReason(std::optional<StopReason> thrown, std::optional<StopReason> host_stop) {
  if (thrown == StopReason::kProgramEnd || thrown == StopReason::kProgramFailed ||
      thrown == StopReason::kRestart) {
    return *thrown;
  }
  if (host_stop) return *host_stop;
  return thrown.value_or(StopReason::kProgramEnd);
}

}  // namespace zelvoria
