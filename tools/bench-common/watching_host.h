// The window host as the window-host benchmarks watch it: the end of each
// present, the calls in which the program gives the host its time, and the
// machine's work calls (search steps and other loops that do not wait).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/host.h"
#include "platform/sdl/sdl_host.h"

namespace zelvoria::bench {

inline int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

class WatchingHost : public Host {
 public:
  explicit WatchingHost(SdlHost& host) : host_(host) {}
  double now() const override { return host_.now(); }
  void present(const Frame& frame) override {
    host_.present(frame);
    last_present_ns = NowNs();
    ++presents;
  }
  void pollInput(std::vector<InputEvent>& out) override { host_.pollInput(out); }
  void idle(IdleReason reason, double wake_at) override {
    ++waits;
    host_.idle(reason, wake_at);
  }
  void sleep(double seconds) override {
    ++waits;
    host_.sleep(seconds);
  }
  void work(double seconds) override {
    const int64_t now = NowNs();
    if (works++ == armed_at) first_work_ns = now;
    last_work_ns = now;
    host_.work(seconds);
  }
  void setAudioSource(AudioSource* source) override { host_.setAudioSource(source); }
  bool stopRequested() const override { return host_.stopRequested(); }

  std::atomic<int64_t> last_present_ns{0};
  std::atomic<int> presents{0};
  std::atomic<long> waits{0};
  std::atomic<long> works{0};
  std::atomic<long> armed_at{-1};  // the work call whose time is first_work_ns
  std::atomic<int64_t> first_work_ns{0};
  std::atomic<int64_t> last_work_ns{0};

 private:
  SdlHost& host_;
};

// Waits until no present came for `still`, or until `give_up` passed.
inline void WaitStill(const WatchingHost& host, std::chrono::milliseconds still,
                      std::chrono::seconds give_up) {
  const auto end = std::chrono::steady_clock::now() + give_up;
  while (std::chrono::steady_clock::now() < end) {
    if (std::chrono::nanoseconds(NowNs() - host.last_present_ns.load()) >= still) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace zelvoria::bench
