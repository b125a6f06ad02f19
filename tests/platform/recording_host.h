// The headless host for whole-program tests, keeping a copy of each
// presented picture when asked, so that a test sees what was shown between
// two polls (a flash, a message box that was put away again).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/frame.h"
#include "platform/headless/headless_host.h"
#include "platform/host.h"
#include "platform/machine_stop.h"

namespace zelvoria::testing {

class RecordingHost final : public Host {
 public:
  explicit RecordingHost(HeadlessSettings settings) : inner_(std::move(settings)) {}
  double now() const override { return inner_.now(); }
  void present(const Frame& frame) override {
    if (keep_frames) frames.push_back(frame.pixels);
    inner_.present(frame);
  }
  void pollInput(std::vector<InputEvent>& out) override { inner_.pollInput(out); }
  void idle(IdleReason reason, double wake_at) override { inner_.idle(reason, wake_at); }
  void sleep(double seconds) override { inner_.sleep(seconds); }
  void work(double seconds) override { inner_.work(seconds); }
  void setAudioSource(AudioSource* source) override { inner_.setAudioSource(source); }
  bool stopRequested() const override { return inner_.stopRequested(); }
  const Frame& shownFrame() const { return inner_.shownFrame(); }
  std::optional<StopReason> stopReason() const { return inner_.stopReason(); }

  bool keep_frames = false;
  std::vector<std::array<uint8_t, kScreenWidth * kScreenHeight>> frames;

 private:
  HeadlessHost inner_;
};

}  // namespace zelvoria::testing
