#include "platform/web/web_host.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio_source.h"
#include "platform/web/browser_input.h"

// The page's side of the host, in web_library.js.
extern "C" {
void zv_host_open();
void zv_host_close();
double zv_now_ms();
// Shows the picture; the pointer laid over it has its hot spot at (`x`, `y`)
// and its 16 x 16 box starts `hot_x`, `hot_y` to the left and above, when
// `pointer_shown`.
void zv_show(const uint8_t* rgba, int pointer_shown, int x, int y, int hot_x, int hot_y);
// Suspends the program while the browser runs, for up to `ms` or until
// input arrives (0: only what is already pending). Async.
void zv_wait(double ms);
int zv_stop_requested();
// The page's clipboard text, malloc'd UTF-8, or null when it has none.
char* zv_clipboard_text();
void zv_set_clipboard_text(const char* utf8, int length);
// 1 while Web Audio plays; samples handed over otherwise go nowhere.
int zv_audio_running();
void zv_audio_push(const int16_t* samples, int count, int sounding);
}

namespace zelvoria {
namespace {

// The longest the program may hold the page without letting it paint and
// take events: about one frame.
constexpr double kLongestHoldSeconds = 0.016;
// For a frame's time after a present the program holds the page at most
// this long: the browser paints only while it has the page, and a program
// that goes on polling after drawing its answer to a key would otherwise
// keep that answer off the screen for a whole hold.
constexpr double kHoldWhilePaintingSeconds = 0.002;
constexpr double kPaintingSeconds = 0.017;
// How much later than asked the host wakes from a wait for input.
constexpr double kTimerSlackSeconds = 0.001;
// While sound plays the host wakes this often to hand over more of it.
constexpr double kAudioWakeSeconds = WebHost::kAudioLeadSeconds / 2;
// Sound is handed over in pieces of at most this much; a longer gap (a
// hidden tab) is rendered and dropped.
constexpr int64_t kLongestPushSamples = kAudioRate / 4;
// A piece whose samples all lie this close to zero is silence: once written
// to, the FM card's output keeps a wobble of a step or two, which would
// otherwise keep the page waking for sound that nobody hears.
constexpr int kSilenceLevel = 8;

}  // namespace

WebHost::WebHost() : rgba_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4, 0) {
  clearBrowserInput();
  zv_host_open();
  start_ms_ = zv_now_ms();
}

WebHost::~WebHost() {
  zv_host_close();
}

double WebHost::now() const {
  return (zv_now_ms() - start_ms_) / 1000.0;
}

void WebHost::present(const Frame& frame) {
  std::array<uint8_t, kScreenWidth* kScreenHeight> pixels = frame.pixels;
  compositePointer(frame.pointer, pixels);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const uint32_t colour = frame.palette[pixels[i] & 0x0F];
    rgba_[i * 4 + 0] = static_cast<uint8_t>(colour >> 16);
    rgba_[i * 4 + 1] = static_cast<uint8_t>(colour >> 8);
    rgba_[i * 4 + 2] = static_cast<uint8_t>(colour);
    rgba_[i * 4 + 3] = 0xFF;
  }
  const PointerImage& pointer = frame.pointer;
  zv_show(rgba_.data(), pointer.visible ? 1 : 0, pointer.x, pointer.y, pointer.hot_x,
          pointer.hot_y);
  presented_at_ = now();
  yieldIfLong();
}

void WebHost::pollInput(std::vector<InputEvent>& out) {
  yieldIfLong();
  takeBrowserInput(out);
}

void WebHost::idle(IdleReason /*reason*/, double wake_at) {
  pumpAudio();
  yieldIfLong();
  while (!stopRequested() && !browserInputWaiting()) {
    double left_s = wake_at - now();
    if (left_s <= 0.0) break;
    // The browser's timers may fire a little before their time; asking
    // for a bit more saves a second, short wait on every clock tick.
    left_s += kTimerSlackSeconds;
    if (sounding_until_ > now()) left_s = std::min(left_s, kAudioWakeSeconds);
    yieldToBrowser(left_s);
    pumpAudio();
  }
}

void WebHost::sleep(double seconds) {
  if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
  const double deadline = now() + seconds;
  pumpAudio();
  while (!stopRequested()) {
    const double left_s = deadline - now();
    if (left_s <= 0.0) break;
    // The browser's timers are not finer than a few milliseconds: the last
    // bit of a pause is spent here, unless the page has waited too long.
    if (left_s < 0.004) {
      yieldIfLong();
      continue;
    }
    yieldToBrowser(std::min(left_s - 0.002, kAudioWakeSeconds));
    pumpAudio();
  }
}

void WebHost::setAudioSource(AudioSource* source) {
  audio_source_ = source;
  samples_rendered_ = static_cast<int64_t>(std::floor(now() * kAudioRate));
}

bool WebHost::stopRequested() const {
  return zv_stop_requested() != 0;
}

bool WebHost::clipboardText(std::string& utf8) const {
  char* text = zv_clipboard_text();
  if (text == nullptr) return false;
  utf8 = text;
  std::free(text);
  return true;
}

void WebHost::setClipboardText(std::string_view utf8) {
  zv_set_clipboard_text(utf8.data(), static_cast<int>(utf8.size()));
}

void WebHost::yieldToBrowser(double seconds) {
  zv_wait(std::max(0.0, seconds) * 1000.0);
  last_yield_ = now();
}

void WebHost::yieldIfLong() {
  const double at = now();
  const double longest =
      at - presented_at_ < kPaintingSeconds ? kHoldWhilePaintingSeconds : kLongestHoldSeconds;
  if (at - last_yield_ >= longest) yieldToBrowser(0.0);
}

void WebHost::pumpAudio() {
  if (!audio_source_) return;
  const double at = now();
  const auto due = static_cast<int64_t>(std::floor((at + kAudioLeadSeconds) * kAudioRate));
  while (samples_rendered_ < due) {
    const auto count =
        static_cast<std::size_t>(std::min(due - samples_rendered_, kLongestPushSamples));
    chunk_.assign(count, 0);
    audio_source_->render(chunk_.data(), count);
    samples_rendered_ += static_cast<int64_t>(count);
    const bool sounding = std::any_of(chunk_.begin(), chunk_.end(), [](int16_t sample) {
      return sample > kSilenceLevel || sample < -kSilenceLevel;
    });
    if (sounding) sounding_until_ = at + 1.0;
    // Only the newest piece is worth playing after a long gap.
    if (samples_rendered_ >= due && zv_audio_running()) {
      zv_audio_push(chunk_.data(), static_cast<int>(count), sounding ? 1 : 0);
    }
  }
}

}  // namespace zelvoria
