// zelvoria: runs one program of the suite in a window with the computer's
// keyboard, mouse, sound and clock.
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "apps/programs.h"
#include "apps/zelvoria_run/exit_status.h"
#include "apps/zelvoria_run/run_options.h"
#include "platform/machine.h"
#include "platform/sound/sound.h"
#include "platform/sdl/sdl_host.h"

namespace {

constexpr const char* kName = "zelvoria";

void complain(const std::string& message) {
  std::cerr << kName << ": " << message << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zelvoria;
  const std::vector<std::string> args(argv + 1, argv + argc);
  LaunchOptions options;
  try {
    options = parseLaunchOptions(args, hostLocalDateTime(), std::filesystem::current_path());
  } catch (const OptionError& error) {
    complain(error.what());
    std::cerr << "Try '" << kName << " --help'.\n";
    return kExitBadCommandLine;
  }
  if (options.help) {
    std::cout << launchUsage();
    return 0;
  }
  try {
    SdlHostSettings settings;
    settings.title = "Zelvoria - " + options.program;
    SdlHost host(settings);
    if (!host.audioError().empty()) complain(host.audioError());
    std::optional<StopReason> thrown;
    {
      Machine machine(host, options.machine);
      machine.sound().setLatency(host.audioLatencySeconds());
      try {
        if (runProgram(options.program, machine) < 0) {
          complain("unknown program '" + options.program + "'");
          return kExitBadCommandLine;
        }
      } catch (const MachineStop& stop) {
        thrown = stop.reason;
      }
    }
    std::optional<StopReason> host_stop;
    if (host.stopRequested()) host_stop = StopReason::kHostClosed;
    return exitStatusFor(runEndReason(thrown, host_stop));
  } catch (const std::runtime_error& error) {
    complain(error.what());
    return 1;
  }
}
