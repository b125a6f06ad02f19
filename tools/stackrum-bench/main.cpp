// Plays the falling-blocks game in the window host, with keys pushed from a
// second thread, and prints:
//   fall:  processor time over wall time while a piece falls at level 0 and
//          no key is pressed, over 10 s;
//   moves: pictures presented per second while the piece is stepped left and
//          right as fast as the game takes the keys (each key pushed once the
//          game has read the one before), over 3 s.
// Esc and "y" then end the game, and the bench with it.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "blocks/stackrum.h"
#include "platform/machine.h"
#include "platform/machine_stop.h"
#include "platform/sdl/sdl_host.h"
#include "tools/bench-common/window_bench.h"

namespace {

using Clock = std::chrono::steady_clock;
using zelvoria::bench::BenchMachine;
using zelvoria::bench::PushKey;
using zelvoria::bench::PushText;
using zelvoria::bench::ShareOver;

// The window host, counting presents and the events the game has read.
class CountingHost : public zelvoria::Host {
 public:
  explicit CountingHost(zelvoria::SdlHost& host) : host_(host) {}
  double now() const override { return host_.now(); }
  void present(const zelvoria::Frame& frame) override {
    host_.present(frame);
    ++presents;
  }
  void pollInput(std::vector<zelvoria::InputEvent>& out) override {
    const std::size_t before = out.size();
    host_.pollInput(out);
    delivered_ += static_cast<int>(out.size() - before);
  }
  void idle(zelvoria::IdleReason reason, double wake_at) override {
    // At a poll that finds all input taken, every event delivered so far
    // has been read.
    if (reason == zelvoria::IdleReason::kInputPoll) read = delivered_;
    host_.idle(reason, wake_at);
  }
  void sleep(double seconds) override { host_.sleep(seconds); }
  void work(double seconds) override { host_.work(seconds); }
  void setAudioSource(zelvoria::AudioSource* source) override { host_.setAudioSource(source); }
  bool stopRequested() const override { return host_.stopRequested(); }

  std::atomic<int> presents{0};
  std::atomic<int> read{0};  // events the game has read

 private:
  zelvoria::SdlHost& host_;
  int delivered_ = 0;
};

// Waits until the game has read `count` events, or for at most a second.
void WaitUntilRead(const CountingHost& host, int count) {
  const auto give_up = Clock::now() + std::chrono::seconds(1);
  while (host.read < count && Clock::now() < give_up) std::this_thread::yield();
}

}  // namespace

int main() {
  using namespace zelvoria;
  SdlHostSettings settings;
  settings.audio = false;
  SdlHost window(settings);
  CountingHost host(window);
  const MachineConfig config = BenchMachine("stackrum-bench");
  Machine machine(host, config);

  double fall_share = 0;
  double moves_per_second = 0;
  std::thread player([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    PushText("0");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    fall_share = ShareOver(10);
    // Said at once: the figure stands even if the game's end goes astray.
    std::printf("fall   processor %.1f %% of one core (level 0, 10 s)\n", 100 * fall_share);
    std::fflush(stdout);

    const int presents_start = host.presents;
    const auto moves_start = Clock::now();
    int pushed = host.read;
    for (int i = 0; Clock::now() - moves_start < std::chrono::seconds(3); ++i) {
      WaitUntilRead(host, pushed);
      if (i % 2 == 0) {
        PushKey(SDL_SCANCODE_LEFT, SDLK_LEFT);
      } else {
        PushKey(SDL_SCANCODE_RIGHT, SDLK_RIGHT);
      }
      ++pushed;
    }
    moves_per_second = (host.presents - presents_start) /
                       std::chrono::duration<double>(Clock::now() - moves_start).count();
    WaitUntilRead(host, pushed);
    PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    PushText("y");
    // The game may go on to its score table; closing the window ends it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  try {
    RunStackrum(machine);
  } catch (const MachineStop&) {
  }
  player.join();
  std::printf("moves  %.0f pictures per second (left and right as fast as taken, 3 s)\n",
              moves_per_second);
  return 0;
}
