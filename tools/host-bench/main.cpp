// Prints two figures of the window host:
//   present: the mean and worst time of a full-screen present (every pixel
//            changed), over 300 frames;
//   key:     the time from a key event entering the host's queue to the end
//            of the present that shows its effect, over 100 keys, while the
//            program waits in its polling loop as the programs do.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/machine.h"
#include "platform/machine_stop.h"
#include "platform/registers.h"
#include "platform/sdl/sdl_host.h"
#include "platform/video/display.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void report(const char* what, std::vector<double> values) {
  std::sort(values.begin(), values.end());
  double sum = 0;
  for (double v : values) sum += v;
  std::printf("%-8s mean %.3f ms  median %.3f ms  worst %.3f ms  (n=%zu)\n", what,
              sum / values.size(), values[values.size() / 2], values.back(), values.size());
}

// The window host, noting when each present ends.
class TimedHost : public zelvoria::Host {
 public:
  explicit TimedHost(zelvoria::SdlHost& host) : host_(host) {}
  double now() const override { return host_.now(); }
  void present(const zelvoria::Frame& frame) override {
    host_.present(frame);
    last_present_end = Clock::now();
    ++presents;
  }
  void pollInput(std::vector<zelvoria::InputEvent>& out) override { host_.pollInput(out); }
  void idle(zelvoria::IdleReason reason, double wake_at) override { host_.idle(reason, wake_at); }
  void sleep(double seconds) override { host_.sleep(seconds); }
  void work(double seconds) override { host_.work(seconds); }
  void setAudioSource(zelvoria::AudioSource* source) override { host_.setAudioSource(source); }
  bool stopRequested() const override { return host_.stopRequested(); }

  Clock::time_point last_present_end;
  int presents = 0;

 private:
  zelvoria::SdlHost& host_;
};

}  // namespace

int main() {
  using namespace zelvoria;
  zelvoria::SdlHostSettings settings;
  settings.audio = false;
  SdlHost window(settings);
  TimedHost host(window);
  MachineConfig config;
  config.drive_c = ".";
  Machine machine(host, config);
  Registers regs;
  regs.ax = 0x0010;
  machine.interrupt(0x10, regs);
  Display& display = machine.display();

  std::vector<double> present_ms;
  for (int i = 0; i < 300; ++i) {
    display.boxFill(0, 0, 639, 349, i % 2 ? 1 : 14);
    const auto start = Clock::now();
    machine.refresh();
    present_ms.push_back(ms(Clock::now() - start));
  }
  report("present", present_ms);

  // Keys are pushed from another thread while the program polls; each key
  // repaints a small box, as a program answering a key does.
  std::atomic<bool> done{false};
  std::vector<Clock::time_point> sent(100);
  std::thread typist([&] {
    for (std::size_t i = 0; i < sent.size(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(37));
      SDL_Event event{};
      event.type = SDL_KEYDOWN;
      event.key.keysym.scancode = SDL_SCANCODE_F1;
      event.key.keysym.sym = SDLK_F1;
      sent[i] = Clock::now();
      SDL_PushEvent(&event);
    }
    done = true;
  });
  std::vector<double> key_ms;
  std::size_t received = 0;
  while (received < sent.size()) {
    const std::string key = machine.inkey();
    if (key.empty()) continue;
    display.boxFill(10, 10, 60, 40, static_cast<int>(received % 15) + 1);
    const int before = host.presents;
    machine.refresh();
    if (host.presents > before) key_ms.push_back(ms(host.last_present_end - sent[received]));
    ++received;
  }
  typist.join();
  report("key", key_ms);
  return 0;
}
