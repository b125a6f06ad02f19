// The window host: a resizable, HiDPI-aware SDL window that shows the picture
// stretched to 4:3 and sharp at every size, the keyboard and mouse of the
// computer, one sound device, and real time.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/sdl/sdl_input.h"

namespace zelvoria {

struct SdlHostSettings {
  std::string title = "Zelvoria";
  int window_width = 960;  // in SDL window units; 1.5 times 640 x 480
  int window_height = 720;
  bool audio = true;
  int audio_buffer_samples = 512;  // asked for; the device may give another size
};

class SdlHost final : public Host {
 public:
  // Throws std::runtime_error when there is no window to be had. A missing
  // sound device only leaves the run silent (see audioError()).
  explicit SdlHost(SdlHostSettings settings = {});
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  double now() const override;
  void present(const Frame& frame) override;
  void pollInput(std::vector<InputEvent>& out) override;
  // Waits for an event or until `wake_at`, without spinning.
  void idle(IdleReason reason, double wake_at) override;
  // Waits `seconds` while still collecting input.
  void sleep(double seconds) override;
  void setAudioSource(AudioSource* source) override;
  bool stopRequested() const override { return closed_; }
  // Flashes the window until it has the focus; nothing when it has it.
  void requestAttention() override;

  // The sound device's buffer as obtained (0 without a device) and the
  // latency one buffer adds.
  int audioBufferSamples() const { return audio_buffer_samples_; }
  double audioLatencySeconds() const;
  const std::string& audioError() const { return audio_error_; }

  bool fullscreen() const;
  void toggleFullscreen();

  // What the window shows now, as 0xAARRGGBB in output pixels.
  std::vector<uint32_t> readOutputPixels(int& width, int& height);

 private:
  void openAudio(const SdlHostSettings& settings);
  void pumpEvents();
  void handleEvent(const SDL_Event& event);
  void waitForEvent(double seconds);
  void updateGeometry();
  void createTextures();
  void drawPicture();
  void redraw();
  static void SDLCALL audioCallback(void* user, Uint8* stream, int length);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;       // 640 x 350 streaming texture, made once
  SDL_Texture* intermediate_ = nullptr;  // whole-factor enlargement for sharp scaling
  int intermediate_w_ = 0;
  int intermediate_h_ = 0;
  bool targets_supported_ = false;
  std::vector<uint32_t> argb_;  // the last picture as uploaded
  bool has_picture_ = false;
  SdlInputTranslator translator_;
  std::vector<InputEvent> events_;
  bool closed_ = false;
  uint64_t counter_start_ = 0;
  double counter_period_s_ = 0.0;
  uint32_t audio_device_ = 0;
  int audio_buffer_samples_ = 0;
  std::string audio_error_;
  AudioSource* audio_source_ = nullptr;  // read by the audio thread under the device lock
};

}  // namespace zelvoria
