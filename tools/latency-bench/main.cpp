// Runs each program of the suite and the start menu in the window host, with
// keys pushed into the window's event queue from a second thread as a user
// types them, and prints for each:
//   key:  the time from a key entering the queue to the end of the first
//         present after it (the first visible change), median and worst,
//         through the program's own polling loop: Dorvane's arrows,
//         Stackrum's moves, Corrazo's Odds key, Kivetra's and the start
//         menu's Down (each key answered by its opposite, so the screen
//         comes back);
//   idle: processor time over wall time and host calls a second while the
//         program waits for a key, over 3 s.
// Each key is pushed once the picture has been still for a while, so the
// present it is timed by is the answer to it (Stackrum's falling piece may
// now and then come first, which can only make its figure look better).
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "apps/programs.h"
#include "apps/suite_data.h"
#include "platform/machine.h"
#include "platform/machine_stop.h"
#include "platform/sdl/sdl_host.h"
#include "slots/corrazo.h"
#include "tools/bench-common/watching_host.h"
#include "tools/bench-common/window_bench.h"

namespace {

using Clock = std::chrono::steady_clock;
using zelvoria::bench::BenchMachine;
using zelvoria::bench::NowNs;
using zelvoria::bench::PushKey;
using zelvoria::bench::PushText;
using zelvoria::bench::ShareOver;
using zelvoria::bench::WatchingHost;

constexpr int kPresses = 40;
constexpr auto kStill = std::chrono::milliseconds(200);  // no present for this long
constexpr auto kAnswerTimeout = std::chrono::seconds(1);

struct Case {
  const char* what;
  const char* program;
  std::function<void(const std::filesystem::path& drive)> prepare;
  std::function<void()> start;  // the keys that reach the screen measured
  std::function<void(int i)> press;
  std::function<void()> close;  // after each press, when the answer must be closed
};

void Arrow(int i, SDL_Scancode a, SDL_Keycode a_sym, SDL_Scancode b, SDL_Keycode b_sym) {
  if (i % 2 == 0) {
    PushKey(a, a_sym);
  } else {
    PushKey(b, b_sym);
  }
}

// The switcher's drive: three candidates, and the sound off when `quiet`
// (the drive is kept between runs, so the setting is made either way).
void KivetraDrive(const std::filesystem::path& drive, bool quiet) {
  for (const char* name : {"AUTOEXEC.BAT", "AUTOEXEC.BA1", "AUTOEXEC.001"}) {
    std::ofstream(drive / name) << "REM\r\n";
  }
  std::ofstream(drive / "SOUNDNF.KVT") << (quiet ? "1" : "0");
}

// Waits until no present came for kStill, or for at most 3 s.
void WaitStill(const WatchingHost& host) {
  zelvoria::bench::WaitStill(host, kStill, std::chrono::seconds(3));
}

bool g_every_figure = false;  // --all: every press's figure too

void Report(const Case& c, std::vector<double> key_ms, int missed, double share, double calls) {
  if (g_every_figure) {
    std::printf("%-16s", c.what);
    for (double v : key_ms) std::printf(" %.1f", v);
    std::printf("\n");
  }
  std::sort(key_ms.begin(), key_ms.end());
  if (key_ms.empty()) {
    std::printf("%-16s key  no answer to any of %d presses\n", c.what, missed);
    return;
  }
  std::printf(
      "%-16s key  median %6.1f ms  90 %% %6.1f ms  worst %6.1f ms  (n=%zu, %d unanswered)   idle "
      "%.2f %% of a core, %.1f host calls/s\n",
      c.what, key_ms[key_ms.size() / 2], key_ms[key_ms.size() * 9 / 10], key_ms.back(),
      key_ms.size(), missed, 100 * share, calls);
}

void RunCase(const Case& c) {
  using namespace zelvoria;
  SdlHostSettings settings;
  settings.audio = false;
  SdlHost window(settings);
  WatchingHost host(window);
  const MachineConfig config = BenchMachine((std::string("latency-bench-") + c.program).c_str());
  if (c.prepare) c.prepare(config.drive_c);
  Machine machine(host, config);

  std::vector<double> key_ms;
  int missed = 0;
  double share = 0;
  double calls = 0;
  std::thread user([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    if (c.start) c.start();
    for (int i = 0; i < kPresses; ++i) {
      WaitStill(host);
      const int before = host.presents;
      const int64_t sent = NowNs();
      c.press(i);
      const auto give_up = Clock::now() + kAnswerTimeout;
      while (host.presents == before && Clock::now() < give_up) std::this_thread::yield();
      if (host.presents == before) {
        ++missed;
      } else {
        key_ms.push_back(static_cast<double>(host.last_present_ns - sent) / 1e6);
      }
      if (c.close) {
        WaitStill(host);
        c.close();
      }
    }
    // The program is in its loop now, answered everything and waits.
    WaitStill(host);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long waits_before = host.waits;
    share = ShareOver(3);
    calls = static_cast<double>(host.waits - waits_before) / 3.0;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  try {
    if (std::string(c.program) == "corrazo") {
      const std::filesystem::path pictures = ZELVORIA_SLOTS_PICTURES;
      RunCorrazo(machine, [&](std::string_view name) {
        return ReadSuiteFile(pictures, name, kLargestSuitePicture);
      });
    }
    runProgram(c.program, machine);
  } catch (const MachineStop&) {
  }
  user.join();
  Report(c, key_ms, missed, share, calls);
}

}  // namespace

// latency-bench [PROGRAM] [--all]: every program, or only PROGRAM (dorvane,
// kivetra, shell, stackrum, corrazo); --all prints each press's figure too.
int main(int argc, char** argv) {
  std::string only;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--all") {
      g_every_figure = true;
    } else {
      only = argv[i];
    }
  }
  const std::vector<Case> cases = {
      {"Dorvane arrows", "dorvane", nullptr, nullptr,
       [](int i) { Arrow(i, SDL_SCANCODE_RIGHT, SDLK_RIGHT, SDL_SCANCODE_LEFT, SDLK_LEFT); },
       nullptr},
      {"Kivetra Down", "kivetra",
       [](const std::filesystem::path& drive) { KivetraDrive(drive, false); },
       [] { PushText("a"); },
       [](int i) { Arrow(i, SDL_SCANCODE_DOWN, SDLK_DOWN, SDL_SCANCODE_UP, SDLK_UP); }, nullptr},
      // Its Down plays effect 3 before the bar moves; without sound the bar
      // moves at once.
      {"Kivetra Down, quiet", "kivetra",
       [](const std::filesystem::path& drive) { KivetraDrive(drive, true); }, [] { PushText("a"); },
       [](int i) { Arrow(i, SDL_SCANCODE_DOWN, SDLK_DOWN, SDL_SCANCODE_UP, SDLK_UP); }, nullptr},
      {"start menu Down", "shell", nullptr, nullptr,
       [](int i) { Arrow(i, SDL_SCANCODE_DOWN, SDLK_DOWN, SDL_SCANCODE_UP, SDLK_UP); }, nullptr},
      {"Stackrum move", "stackrum", nullptr, [] { PushText("0"); },
       [](int i) { Arrow(i, SDL_SCANCODE_LEFT, SDLK_LEFT, SDL_SCANCODE_RIGHT, SDLK_RIGHT); },
       nullptr},
      {"Corrazo Odds", "corrazo", nullptr, nullptr, [](int) { PushText("o"); },
       [] { PushText(" "); }},
  };
  for (const Case& c : cases) {
    if (only.empty() || only == c.program) RunCase(c);
  }
  return 0;
}
