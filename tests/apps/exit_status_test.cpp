/*
 * Pins the runner's exit statuses and the choice of the stop reason behind them. runEndReason
 * weighs the reason the program left with against the one the host holds, either of which may be
 * absent, and exitStatusFor turns a reason into the number that calling scripts see.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "apps/zelvoria_run/exit_status.h"

namespace zelvoria {
namespace {

TEST(ExitStatus, ForEveryStopReason) {
  EXPECT_EQ(exitStatusFor(StopReason::kProgramEnd), 0);
  EXPECT_EQ(exitStatusFor(StopReason::kHostClosed), 0);
  EXPECT_EQ(exitStatusFor(StopReason::kProgramFailed), 1);
  EXPECT_EQ(exitStatusFor(StopReason::kScriptDone), 3);
  EXPECT_EQ(exitStatusFor(StopReason::kTimeLimit), 124);
  EXPECT_EQ(exitStatusFor(StopReason::kRestart), 4);
  EXPECT_EQ(kExitBadCommandLine, 2);
}

// An end of the program's own (end, restart, failure) stands against the host's reason; a stop
// from outside gives way to it when there is one.
TEST(ExitStatus, RunEndReason) {
  using R = StopReason;
  struct Case {
    std::optional<R> thrown;
    std::optional<R> host;
    R expected;
  };
  const std::vector<Case> cases = {
      {std::nullopt, std::nullopt, R::kProgramEnd},  // returned by itself
      {R::kProgramEnd, std::nullopt, R::kProgramEnd},
      {R::kProgramEnd, R::kScriptDone, R::kProgramEnd},  // it ended itself first
      {R::kRestart, R::kTimeLimit, R::kRestart},
      {R::kProgramFailed, R::kScriptDone, R::kProgramFailed},  // a failure it showed stands
      {R::kHostClosed, R::kScriptDone, R::kScriptDone},        // the host knows which stop
      {R::kHostClosed, R::kTimeLimit, R::kTimeLimit},
      {R::kScriptDone, R::kTimeLimit, R::kTimeLimit},
      {R::kTimeLimit, std::nullopt, R::kTimeLimit},
      {std::nullopt, R::kScriptDone, R::kScriptDone},  // the program caught the stop
      {R::kHostClosed, std::nullopt, R::kHostClosed},
  };
  for (const Case& c : cases) {
    // An absent reason is printed as kProgramEnd in the failure text.
    EXPECT_EQ(runEndReason(c.thrown, c.host), c.expected)
        << static_cast<int>(c.thrown.value_or(R::kProgramEnd)) << " "
        << static_cast<int>(c.host.value_or(R::kProgramEnd));
  }
}

}  // namespace
}  // namespace zelvoria
