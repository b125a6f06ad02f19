// Runs the slot machine in the window host with the speaker on, keys pushed
// from a second thread, and prints:
//   wait:  processor time over wall time while the machine waits for a
//          command, over 10 s;
//   spin:  wall time of one spin started with Enter (the press, the 60
//          frames that effect 3 paces, the result and its sounds), taken as
//          the longest stretch without an input poll after the key.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "apps/suite_data.h"
#include "platform/machine.h"
#include "platform/machine_stop.h"
#include "platform/sdl/sdl_host.h"
#include "slots/corrazo_game.h"
#include "slots/machine_screen.h"
#include "slots/reels.h"
#include "slots/start_and_end.h"
#include "tools/bench-common/window_bench.h"

namespace {

using Clock = std::chrono::steady_clock;
using zelvoria::bench::BenchMachine;
using zelvoria::bench::PushKey;
using zelvoria::bench::ShareOver;

// The window host, noting when the program polls for input and finds none.
class PollingHost : public zelvoria::Host {
 public:
  explicit PollingHost(zelvoria::SdlHost& host) : host_(host) {}
  double now() const override { return host_.now(); }
  void present(const zelvoria::Frame& frame) override { host_.present(frame); }
  void pollInput(std::vector<zelvoria::InputEvent>& out) override { host_.pollInput(out); }
  void idle(zelvoria::IdleReason reason, double wake_at) override {
    if (reason != zelvoria::IdleReason::kClockRead) {
      std::lock_guard<std::mutex> lock(mutex_);
      polls_.push_back(Clock::now());
    }
    host_.idle(reason, wake_at);
  }
  void sleep(double seconds) override { host_.sleep(seconds); }
  void work(double seconds) override { host_.work(seconds); }
  void setAudioSource(zelvoria::AudioSource* source) override { host_.setAudioSource(source); }
  bool stopRequested() const override { return host_.stopRequested(); }

  std::vector<Clock::time_point> pollsSince(Clock::time_point start) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Clock::time_point> out;
    for (const auto& t : polls_) {
      if (t >= start) out.push_back(t);
    }
    return out;
  }

 private:
  zelvoria::SdlHost& host_;
  std::mutex mutex_;
  std::vector<Clock::time_point> polls_;
};

}  // namespace

int main() {
  using namespace zelvoria;
  SdlHostSettings settings;
  settings.audio = false;
  SdlHost window(settings);
  PollingHost host(window);
  const MachineConfig config = BenchMachine("corrazo-bench");
  const std::filesystem::path& drive = config.drive_c;
  std::ofstream(drive / "ALARMS.KVT") << "   0   1";  // effects on the speaker
  Machine machine(host, config);

  double wait_share = 0;
  double spin_seconds = 0;
  std::thread player([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    wait_share = ShareOver(10);

    const auto pressed = Clock::now();
    PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
    std::this_thread::sleep_for(std::chrono::seconds(6));
    std::vector<Clock::time_point> polls = host.pollsSince(pressed);
    polls.insert(polls.begin(), pressed);
    for (std::size_t i = 1; i < polls.size(); ++i) {
      spin_seconds =
          std::max(spin_seconds, std::chrono::duration<double>(polls[i] - polls[i - 1]).count());
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  const std::filesystem::path pictures = ZELVORIA_SLOTS_PICTURES;
  CorrazoGame game(machine, [&](std::string_view name) {
    return ReadSuiteFile(pictures, name, kLargestSuitePicture);
  });
  try {
    SlotStartUp(game);
    SlotCommandLoop(game);
  } catch (const MachineStop&) {
  }
  player.join();
  const auto& stops = game.stops;
  const int rule =
      PayoutRule(StripSymbol(0, stops[0]), StripSymbol(1, stops[1]), StripSymbol(2, stops[2]), 0);
  std::printf("wait  processor %.2f %% of one core (waiting for a command, 10 s)\n",
              100 * wait_share);
  std::printf("spin  %.2f s (Enter, speaker on, 33 MHz machine; stops %d %d %d, payout rule %d)\n",
              spin_seconds, stops[0], stops[1], stops[2], rule);
  return 0;
}
