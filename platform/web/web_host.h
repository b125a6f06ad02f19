// The browser host: the page's canvas shows the picture stretched to 4:3 and
// sharp at every size, the page's keyboard and mouse events are the input,
// Web Audio plays the sound, and time is the page's clock. Waiting gives the
// page back to the browser (the build suspends the program's stack while the
// browser runs), so a program that polls for a key costs next to nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace zelvoria {

class WebHost final : public Host {
 public:
  // How far ahead of the machine's time the sound is handed to the browser.
  static constexpr double kAudioLeadSeconds = 0.02;

  WebHost();
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  double now() const override;
  void present(const Frame& frame) override;
  void pollInput(std::vector<InputEvent>& out) override;
  // Gives the page back to the browser until input arrives or `wake_at`.
  void idle(IdleReason reason, double wake_at) override;
  // Gives the page back to the browser for `seconds`, still collecting input.
  void sleep(double seconds) override;
  // Lets the page paint and take its events when the program held it long.
  void work(double /*seconds*/) override { yieldIfLong(); }
  void setAudioSource(AudioSource* source) override;
  // The page asked the program to stop (another program chosen, page left).
  bool stopRequested() const override;
  // The page's text clipboard: what was last pasted into the page or copied
  // from it; copied text also goes to the browser's clipboard where allowed.
  bool clipboardText(std::string& utf8) const override;
  void setClipboardText(std::string_view utf8) override;

 private:
  // Lets the browser run for up to `seconds` (0: only what is pending).
  void yieldToBrowser(double seconds);
  // Yields when the program has held the page for longer than a frame.
  void yieldIfLong();
  // Renders the sound due until now plus the lead and hands it to the page.
  void pumpAudio();

  double start_ms_ = 0.0;
  double last_yield_ = 0.0;
  double presented_at_ = -1.0;
  std::vector<uint8_t> rgba_;
  AudioSource* audio_source_ = nullptr;
  int64_t samples_rendered_ = 0;
  std::vector<int16_t> chunk_;
  double sounding_until_ = -1.0;  // machine time up to which a sample was not silent
};

}  // namespace zelvoria
