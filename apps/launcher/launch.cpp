// Runs one program of the suite in a window with the computer's keyboard,
// mouse, sound and clock: the body of the window launcher and of each
// program's own main.
#include "apps/launcher/launch.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "apps/desktop/port_options.h"
#include "apps/launcher/desktop_window.h"
#include "apps/programs.h"
#include "apps/zelvoria_run/exit_status.h"
#include "apps/zelvoria_run/run_options.h"
#include "platform/machine.h"
#include "platform/sdl/failure_box.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sound/sound.h"

namespace zelvoria {

namespace {

void complain(std::string_view name, const std::string& message) {
  std::cerr << name << ": " << message << "\n";
}

// The run cannot start: said on stderr and, for a start from the desktop's
// menu, in a message box.
int cannotStart(std::string_view name, const std::string& message) {
  complain(name, message);
  ShowFailureBox(name == "zelvoria" ? "Zelvoria" : windowTitle(std::string(name)), message);
  return kExitCannotStart;
}

}  // namespace

int LaunchInWindow(std::string_view name, const std::vector<std::string>& args) {
  const EnvironmentLookup env = processEnvironment();
  DesktopRun run;
  try {
    run = prepareDesktopRun(args, env, executableFolder(), hostLocalDateTime(),
                            std::filesystem::current_path());
  } catch (const OptionError& error) {
    complain(name, error.what());
    std::cerr << "Try '" << name << " --help'.\n";
    return kExitBadCommandLine;
  } catch (const std::runtime_error& error) {
    return cannotStart(name, error.what());
  }
  const LaunchOptions& options = run.options;
  if (options.help) {
    std::cout << launchUsage(name) << portUsage();
    return 0;
  }
  if (options.version) {
    std::cout << versionText(name);
    return 0;
  }
  for (const std::string& message : run.messages) complain(name, message);
  try {
    SdlHost host(windowSettingsFor(run, env));
    if (!run.notice.empty()) host.showNotice(run.notice, 20.0);
    if (!host.audioError().empty()) complain(name, host.audioError());
    std::optional<StopReason> thrown;
    {
      Machine machine(host, options.machine);
      machine.sound().setLatency(host.audioLatencySeconds());
      try {
        if (runProgram(options.program, machine) < 0) {
          complain(name, "unknown program '" + options.program + "'");
          return kExitBadCommandLine;
        }
      } catch (const MachineStop& stop) {
        thrown = stop.reason;
      }
    }
    if (const std::string kept = keepWindowSettings(run, host); !kept.empty()) complain(name, kept);
    std::optional<StopReason> host_stop;
    if (host.stopRequested()) host_stop = StopReason::kHostClosed;
    return exitStatusFor(runEndReason(thrown, host_stop));
  } catch (const std::runtime_error& error) {
    return cannotStart(name, error.what());
  }
}

}  // namespace zelvoria
