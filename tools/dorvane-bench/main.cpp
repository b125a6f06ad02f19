// Runs the desk calendar in the window host and prints the processor time
// over wall time while it waits on its main screen with the clock running
// and no input: 10 s with the pointer over the month grid (where the driver
// puts it at start-up), 10 s with it over the command column; then quits it
// with Esc from a second thread.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "calendar/dorvane.h"
#include "platform/input/mouse_driver.h"
#include "platform/machine.h"
#include "platform/machine_stop.h"
#include "platform/sdl/sdl_host.h"
#include "tools/bench-common/window_bench.h"

namespace {

using zelvoria::bench::BenchMachine;
using zelvoria::bench::PushKey;
using zelvoria::bench::ShareOver;

void PushMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  SDL_PushEvent(&event);
}

}  // namespace

int main() {
  using namespace zelvoria;
  SdlHostSettings settings;
  settings.audio = false;
  SdlHost window(settings);
  const MachineConfig config = BenchMachine("dorvane-bench");
  Machine machine(window, config);

  int width = 640;
  int height = 350;
  if (SDL_Window* shown = SDL_GetWindowFromID(1)) SDL_GetWindowSize(shown, &width, &height);

  double grid_share = 0;
  double column_share = 0;
  std::thread user([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    grid_share = ShareOver(10);
    PushMotion(width * 560 / 640, height * 320 / 350);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    column_share = ShareOver(10);
    PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
  });
  try {
    RunDorvane(machine);
  } catch (const MachineStop&) {
  }
  user.join();
  std::printf("idle   processor %.1f %% of one core (pointer over the grid, 10 s)\n",
              100 * grid_share);
  std::printf("idle   processor %.1f %% of one core (pointer over the buttons, 10 s)\n",
              100 * column_share);
  const PointerImage pointer = machine.mouse().pointer();
  std::printf("pointer at the end (%d,%d)\n", pointer.x, pointer.y);
  return 0;
}
