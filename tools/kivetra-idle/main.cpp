// Runs the switcher in the window host on a drive with a few candidates,
// answers the first question from a second thread, and prints the
// processor time over wall time while the command loop waits for input,
// over 10 s; Esc then ends the program (which only the command loop takes).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/machine.h"
#include "platform/machine_stop.h"
#include "platform/sdl/sdl_host.h"
#include "switcher/kivetra.h"
#include "tools/bench-common/window_bench.h"

namespace {

using zelvoria::bench::BenchMachine;
using zelvoria::bench::PushKey;
using zelvoria::bench::PushText;
using zelvoria::bench::ShareOver;

}  // namespace

int main() {
  using namespace zelvoria;
  SdlHostSettings settings;
  settings.audio = false;
  SdlHost host(settings);
  const MachineConfig config = BenchMachine("kivetra-idle");
  const std::filesystem::path& drive = config.drive_c;
  for (const char* name : {"AUTOEXEC.BAT", "AUTOEXEC.BA1", "AUTOEXEC.001"}) {
    std::ofstream(drive / name) << "REM\r\n";
  }
  Machine machine(host, config);

  double waiting_share = 0;
  std::thread user([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    PushText("a");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    waiting_share = ShareOver(10);
    PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
  });
  try {
    RunKivetra(machine);
  } catch (const MachineStop&) {
  }
  user.join();
  std::printf("waiting for a command: processor %.2f %% of one core (10 s)\n", 100 * waiting_share);
  return 0;
}
