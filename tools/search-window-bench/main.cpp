// Times the desk calendar's word search in the window host, right after the
// program started: N reminder files (16 blank 67-byte lines each, 10000
// unless given) are laid in CALENDAR of a fresh drive just before the start;
// once the calendar waits, "s", "ZZZ" and Enter are pushed into the window's
// event queue as a user types them. The word is in no file, so every file
// is opened and read. Prints the time from Enter to the first and the last
// search step (FindFirst/FindNext, seen as the machine's work calls) and to
// the first picture after the last step ("None Left!").
//   search-window-bench [N]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "apps/programs.h"
#include "platform/machine.h"
#include "platform/machine_stop.h"
#include "platform/sdl/sdl_host.h"
#include "tools/bench-common/watching_host.h"
#include "tools/bench-common/window_bench.h"

namespace {

using Clock = std::chrono::steady_clock;
using zelvoria::bench::NowNs;
using zelvoria::bench::PushKey;
using zelvoria::bench::PushText;
using zelvoria::bench::WatchingHost;

// Waits until no present came for 200 ms (or 5 s passed).
void WaitStill(const WatchingHost& host) {
  zelvoria::bench::WaitStill(host, std::chrono::milliseconds(200), std::chrono::seconds(5));
}

void LayReminderFiles(const std::filesystem::path& folder, int count) {
  std::filesystem::create_directories(folder);
  const std::string body(67 * 16, ' ');
  int made = 0;
  for (int year = 1994; made < count; ++year) {
    for (int month = 1; month <= 12 && made < count; ++month) {
      for (int day = 1; day <= 31 && made < count; ++day, ++made) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%02d%02d%04d", month, day, year);
        const std::string name = "RMR" + std::string(digits, 5) + "." + std::string(digits + 5);
        std::ofstream(folder / name, std::ios::binary) << body;
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zelvoria;
  const int count = argc > 1 ? std::stoi(argv[1]) : 10000;
  MachineConfig config;
  config.drive_c = std::filesystem::temp_directory_path() / "search-window-bench";
  std::filesystem::remove_all(config.drive_c);
  LayReminderFiles(config.drive_c / "CALENDAR", count);

  SdlHostSettings settings;
  settings.audio = false;
  SdlHost window(settings);
  WatchingHost host(window);
  Machine machine(host, config);

  int64_t enter_ns = 0, shown_ns = 0;
  long steps = 0;
  std::thread user([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    WaitStill(host);
    PushText("s");
    WaitStill(host);
    PushText("ZZZ");
    WaitStill(host);
    const long works_before = host.works;
    host.armed_at = works_before;
    enter_ns = NowNs();
    PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
    // The search is over once a picture follows its last step.
    const auto give_up = Clock::now() + std::chrono::seconds(120);
    while (Clock::now() < give_up) {
      const int64_t last_work = host.last_work_ns;
      if (host.works > works_before && host.last_present_ns > last_work) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    shown_ns = host.last_present_ns;
    steps = host.works - works_before;
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  try {
    runProgram("dorvane", machine);
  } catch (const MachineStop&) {
  }
  user.join();
  std::filesystem::remove_all(config.drive_c);
  if (steps == 0) {
    std::printf("search of %d reminder files: no search step seen\n", count);
    return 1;
  }
  std::printf(
      "search of %d reminder files in the window: Enter to first step %.1f ms, to last step "
      "%.1f ms, to \"None Left!\" shown %.1f ms (%ld steps)\n",
      count, static_cast<double>(host.first_work_ns - enter_ns) / 1e6,
      static_cast<double>(host.last_work_ns - enter_ns) / 1e6,
      static_cast<double>(shown_ns - enter_ns) / 1e6, steps);
  return 0;
}
