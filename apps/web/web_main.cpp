// The suite's web page: mounts drive C: from the browser's storage, gives
// the suite's data files a place, and runs the programs of the table one at
// a time as the page asks (zelvoria_run, called asynchronously from the page).
#include <emscripten/emscripten.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "apps/programs.h"
#include "apps/zelvoria_run/exit_status.h"
#include "apps/zelvoria_run/run_options.h"
#include "platform/machine.h"
#include "platform/machine_stop.h"
#include "platform/sound/sound.h"
#include "platform/web/web_drive.h"
#include "platform/web/web_host.h"

extern "C" void zv_page_open();  // web_library.js

namespace {

constexpr const char* kDriveFolder = "/c";
// The program table finds the suite's data folder (the slot pictures) from
// the executable's place, as on the desktop: the build puts the data at
// /zelvoria/assets, so the executable is said to be /zelvoria/apps/zelvoria.
constexpr const char* kExecutable = "/zelvoria/apps/zelvoria";
constexpr const char* kExecutableLink = "/proc/self/exe";

}  // namespace

int main() {
  zv_page_open();
  if (!zelvoria::mountBrowserDrive(kDriveFolder)) {
    std::cerr << "drive C: could not be read from the browser's storage\n";
  }
  std::error_code error;
  std::filesystem::create_symlink(kExecutable, kExecutableLink, error);
  if (error) std::cerr << "the suite's data files cannot be found: " << error.message() << "\n";
  EM_ASM({
    if (Module['onZelvoriaReady']) Module['onZelvoriaReady']();
  });
  return 0;
}

// Runs the program `name` until it ends or the page stops it; the machine's
// clock starts at `date` (MM-DD-YYYY) and `time` (HH:MM:SS) as the runner's
// --date and --time take them, or at the browser's clock where they are
// empty. Returns the runner's exit status (0 ended, 4 restart asked, 2 an
// unknown program or a clock it cannot read).
extern "C" EMSCRIPTEN_KEEPALIVE int zelvoria_run(const char* name, const char* date,
                                                 const char* time) {
  using namespace zelvoria;
  std::vector<std::string> words = {name};
  for (const auto& [option, value] : {std::pair{"--date", date}, std::pair{"--time", time}}) {
    if (*value != '\0') words.insert(words.end(), {option, value});
  }
  MachineConfig config;
  try {
    config = parseRunOptions(words, hostLocalDateTime(), kDriveFolder).machine;
  } catch (const OptionError& error) {
    std::cerr << error.what() << "\n";
    return kExitBadCommandLine;
  }
  WebHost host;
  std::optional<StopReason> thrown;
  {
    Machine machine(host, config);
    machine.sound().setLatency(WebHost::kAudioLeadSeconds);
    try {
      if (runProgram(name, machine) < 0) {
        std::cerr << "unknown program '" << name << "'\n";
        return kExitBadCommandLine;
      }
    } catch (const MachineStop& stop) {
      thrown = stop.reason;
    } catch (const ProgramCannotStart& failure) {
      std::cerr << failure.what() << "\n";
      return kExitCannotStart;
    }
  }
  std::optional<StopReason> host_stop;
  if (host.stopRequested()) host_stop = StopReason::kHostClosed;
  return exitStatusFor(runEndReason(thrown, host_stop));
}
