// What the window-host benchmarks share: the process's processor time and
// keys pushed into the window's event queue as a user would type them.
#pragma once

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/machine_config.h"

namespace zelvoria::bench {

// User and system time of this process so far, in seconds.
inline double ProcessSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The share of one core the process used over `seconds` of wall time,
// measured from the calling thread while the machine runs on another.
inline double ShareOver(int seconds) {
  using Clock = std::chrono::steady_clock;
  const double cpu_start = ProcessSeconds();
  const auto wall_start = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return (ProcessSeconds() - cpu_start) /
         std::chrono::duration<double>(Clock::now() - wall_start).count();
}

// A machine whose drive C: is the benchmark's own folder `name` in the
// temporary folder, made when missing.
inline MachineConfig BenchMachine(const char* name) {
  MachineConfig config;
  config.drive_c = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(config.drive_c);
  return config;
}

inline void PushText(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
  SDL_PushEvent(&event);
}

inline void PushKey(SDL_Scancode code, SDL_Keycode sym) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = code;
  event.key.keysym.sym = sym;
  SDL_PushEvent(&event);
}

}  // namespace zelvoria::bench
