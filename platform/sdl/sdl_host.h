// The window host: a resizable, HiDPI-aware SDL window that shows the picture
// stretched to 4:3 and sharp at every size, the keyboard and mouse of the
// computer, one sound device, and real time.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/sdl/changed_rows.h"
#include "platform/sdl/sdl_gamepad.h"
#include "platform/sdl/sdl_input.h"

namespace zelvoria {

struct SdlHostSettings {
  std::string title = "Zelvoria";
  int window_width = 960;  // in SDL window units; 1.5 times 640 x 480
  int window_height = 720;
  bool audio = true;
  int audio_buffer_samples = 512;  // asked for; the device may give another size
  // After this long of silence with nothing queued the sound device rests
  // (a playing one wakes the process for every buffer, 94 times a second
  // and more), until the next sound.
  double audio_rest_after_seconds = 0.5;
  // Desktop settings of the port (see sdl_host_desktop.cpp).
  std::optional<int> window_x;  // nothing: centred
  std::optional<int> window_y;
  bool fullscreen = false;
  bool integer_scaling = false;  // whole factors with bars instead of filling 4:3
  int volume = 100;              // 0-100
  bool muted = false;
  // Called on the screenshot key with the shown picture (no pointer); gives
  // the message the title shows for a while.
  std::function<std::string(const Frame&)> on_screenshot;
  // The window's class (X11 WM_CLASS, Wayland app id), which desktops match
  // with the menu entry's StartupWMClass; empty: SDL's own.
  std::string window_class;
  // The window's icon, square, 0xAARRGGBB; empty: none.
  std::vector<uint32_t> icon;
  int icon_side = 0;
  // The keys of a gamepad's buttons.
  GamepadMap gamepad = defaultGamepadMap();
  // The title for a program the machine starts; without it the title stays.
  std::function<std::string(std::string_view program)> title_for;
  // The icon-theme name a desktop notification shows.
  std::string notification_icon = "zelvoria";
};

// The window's size and place as a user left it: in a window, even while
// it is full screen.
struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool fullscreen = false;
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
  // Takes the window's events when it has not for a while.
  void work(double seconds) override;
  void setAudioSource(AudioSource* source) override;
  bool stopRequested() const override { return closed_; }
  // Nothing when the window has the focus; else the desktop's notification
  // of `what`, or where there is none, the window flashes until it has the
  // focus.
  void requestAttention(const Attention& what) override;
  void programStarted(std::string_view name) override;
  // The desktop's text clipboard (sdl_clipboard.cpp); an empty one gives
  // false, so that the machine's own copy is pasted.
  bool clipboardText(std::string& utf8) const override;
  void setClipboardText(std::string_view utf8) override;

  // Game controllers open now.
  int gamepadCount() const { return gamepad_.openCount(); }

  // The sound device's buffer as obtained (0 without a device) and the
  // latency one buffer adds.
  int audioBufferSamples() const { return audio_buffer_samples_; }
  double audioLatencySeconds() const;
  const std::string& audioError() const { return audio_error_; }
  // True while the device rests in a silence.
  bool audioResting() const { return audio_resting_; }

  bool fullscreen() const;
  void toggleFullscreen();

  // The SDL renderer the window draws with ("software", "opengl", ...).
  const std::string& rendererName() const { return renderer_name_; }

  // What the window shows now, as 0xAARRGGBB in output pixels.
  std::vector<uint32_t> readOutputPixels(int& width, int& height);

  // Kept as the corner of the window's frame, where a window manager puts a
  // new window of that place.
  WindowPlace windowPlace();
  bool muted() const { return muted_; }
  void setMuted(bool muted);
  // Shows `text` after the title for `seconds`.
  void showNotice(const std::string& text, double seconds);
  const std::string& title() const { return shown_title_; }
  // The last picture presented, as the program drew it.
  const Frame& shownFrame() const { return shown_frame_; }

 private:
  void openAudio();
  // Lets the device rest after a long silence, and play again for a sound.
  void restOrWakeAudio();
  void pumpEvents();
  void handleEvent(const SDL_Event& event);
  void waitForEvent(double seconds);
  void updateGeometry();
  // sdl_host_picture.cpp
  bool createRenderer();
  void createTextures();
  bool updateEnlargement(const PictureLayout& layout);
  void drawPicture();
  void redraw();
  static void SDLCALL audioCallback(void* user, Uint8* stream, int length);
  // sdl_host_desktop.cpp
  static void startPlace(const SdlHostSettings& settings, int& x, int& y);
  static void nameWindowClass(const SdlHostSettings& settings);
  void applyIcon();
  void applyDesktopSettings();
  bool handleWindowKey(const SDL_KeyboardEvent& key);
  void noteWindowPlace();
  void updateTitle();
  void expireNotice();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;       // 640 x 350 streaming texture, made once
  SDL_Texture* intermediate_ = nullptr;  // whole-factor enlargement for sharp scaling
  int intermediate_w_ = 0;
  int intermediate_h_ = 0;
  bool targets_supported_ = false;
  std::string renderer_name_;
  std::vector<uint32_t> argb_;     // the last picture as uploaded
  ScreenPixels uploaded_{};        // its colour numbers, pointer included
  ScreenPixels composed_{};        // the picture being presented
  RowSpan stale_rows_ = kAllRows;  // rows the whole-factor enlargement lacks
  bool has_picture_ = false;
  SdlInputTranslator translator_;
  GamepadInput gamepad_;
  std::vector<InputEvent> events_;
  bool closed_ = false;
  double last_pump_ = 0.0;  // now() at the last look at the events
  uint64_t counter_start_ = 0;
  double counter_period_s_ = 0.0;
  uint32_t audio_device_ = 0;
  int audio_buffer_samples_ = 0;
  bool audio_resting_ = false;
  // Samples given to the device since the last one that was heard; written
  // by the audio thread.
  std::atomic<int64_t> quiet_samples_{0};
  std::atomic<bool> catch_up_{false};  // set when the device plays again
  std::string audio_error_;
  AudioSource* audio_source_ = nullptr;  // read by the audio thread under the device lock
  SdlHostSettings settings_;
  Frame shown_frame_;
  std::atomic<int> gain_{256};  // sound level, 256 = as made; read by the audio thread
  bool muted_ = false;
  WindowPlace windowed_;  // last size and place outside full screen
  std::string notice_;
  double notice_until_ = 0.0;
  std::string shown_title_;
};

}  // namespace zelvoria
