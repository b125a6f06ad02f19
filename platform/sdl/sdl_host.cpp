#include "platform/sdl/sdl_host.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/sdl/desktop_notification.h"
#include "platform/sdl/display_probe.h"
#include "platform/sdl/integer_layout.h"

namespace zelvoria {
namespace {

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// A buffer whose samples all lie this close to zero is silence: once
// written to, the FM card's output keeps a wobble of a step or two.
constexpr int kSilenceLevel = 8;
// After this much silence the stream may skip ahead to the clock: nothing
// is sounding that a jump would cut.
constexpr int64_t kCatchUpAfterSamples = kAudioRate / 10;

}  // namespace

SdlHost::SdlHost(SdlHostSettings settings) : settings_(settings) {
  if (const auto missing = missingDisplay(processEnvironmentReader())) {
    throw std::runtime_error(*missing);
  }
  nameWindowClass(settings);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) fail("SDL_Init");
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const char* driver = SDL_GetCurrentVideoDriver();
  if ((asked == nullptr || *asked == '\0') && driver != nullptr && isUnseenVideoDriver(driver)) {
    SDL_Quit();
    throw std::runtime_error(std::string("no display to open a window on (SDL found only its ") +
                             driver + " driver)");
  }
  int start_x = SDL_WINDOWPOS_CENTERED;
  int start_y = SDL_WINDOWPOS_CENTERED;
  startPlace(settings, start_x, start_y);
  window_ = SDL_CreateWindow(settings.title.c_str(), start_x, start_y, settings.window_width,
                             settings.window_height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    SDL_Quit();
    fail("SDL_CreateWindow");
  }
  if (!createRenderer()) {
    SDL_DestroyWindow(window_);
    SDL_Quit();
    fail("SDL_CreateRenderer");
  }
  argb_.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0xFF000000u);
  createTextures();
  applyDesktopSettings();
  updateGeometry();
  // The programs draw their own pointer.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  // A gamepad is welcome, never needed.
  gamepad_.setMap(settings.gamepad);
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) gamepad_.openAll();
  counter_start_ = SDL_GetPerformanceCounter();
  counter_period_s_ = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
  if (settings.audio) openAudio();
  redraw();
}

SdlHost::~SdlHost() {
  gamepad_.closeAll();
  if (audio_resting_) SDL_UnlockAudioDevice(audio_device_);
  if (audio_device_) SDL_CloseAudioDevice(audio_device_);
  if (intermediate_) SDL_DestroyTexture(intermediate_);
  if (picture_) SDL_DestroyTexture(picture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlHost::openAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    audio_error_ = std::string("no sound: ") + SDL_GetError();
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = static_cast<Uint16>(settings_.audio_buffer_samples);
  want.callback = &SdlHost::audioCallback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // SDL converts rate, format and channels if the device differs; only the
  // buffer size may follow the device, and is reported.
  audio_device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (audio_device_ == 0) {
    audio_error_ = std::string("no sound: ") + SDL_GetError();
    // Nothing to play on: let the sound part go, and with it the thread
    // some drivers keep to watch for new devices (ALSA's wakes 10 times a
    // second, a third of a silent window's wake-ups).
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  audio_buffer_samples_ = have.samples;
  SDL_PauseAudioDevice(audio_device_, 0);
}

// The device rests by being held locked: its thread then waits on the lock
// and wakes no more, where closing the device could take the sound system
// seconds, and opening it again milliseconds. Locked and unlocked by the
// program's thread, which alone calls this.
void SdlHost::restOrWakeAudio() {
  if (!audio_device_) return;
  if (audio_resting_) {
    if (!audio_source_ || !audio_source_->soundQueued()) return;
    // The first buffer catches the stream up with the clock.
    catch_up_.store(true, std::memory_order_relaxed);
    audio_resting_ = false;
    SDL_UnlockAudioDevice(audio_device_);
    return;
  }
  const auto rest_after =
      static_cast<int64_t>(settings_.audio_rest_after_seconds * static_cast<double>(kAudioRate));
  if (quiet_samples_.load(std::memory_order_relaxed) < rest_after) return;
  // Under the lock no buffer is being made: a sound the audio thread has
  // just taken from the queue has reset the quiet count.
  SDL_LockAudioDevice(audio_device_);
  if (quiet_samples_.load(std::memory_order_relaxed) >= rest_after &&
      !(audio_source_ && audio_source_->soundQueued())) {
    audio_resting_ = true;  // the lock stays held
    return;
  }
  SDL_UnlockAudioDevice(audio_device_);
}

void SDLCALL SdlHost::audioCallback(void* user, Uint8* stream, int length) {
  auto* self = static_cast<SdlHost*>(user);
  const auto count = static_cast<std::size_t>(length) / sizeof(int16_t);
  if (self->audio_source_) {
    auto* samples = reinterpret_cast<int16_t*>(stream);
    if (self->catch_up_.exchange(false, std::memory_order_relaxed) ||
        self->quiet_samples_.load(std::memory_order_relaxed) >= kCatchUpAfterSamples) {
      self->audio_source_->catchUp(self->now());
    }
    self->audio_source_->render(samples, count);
    const int gain = self->gain_.load(std::memory_order_relaxed);
    if (gain != 256) {
      for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<int16_t>(samples[i] * gain / 256);
      }
    }
  } else {
    std::memset(stream, 0, static_cast<std::size_t>(length));
  }
  const auto* samples = reinterpret_cast<const int16_t*>(stream);
  const bool heard = std::any_of(samples, samples + count, [](int16_t sample) {
    return sample > kSilenceLevel || sample < -kSilenceLevel;
  });
  if (heard) {
    self->quiet_samples_.store(0, std::memory_order_relaxed);
  } else {
    self->quiet_samples_.fetch_add(static_cast<int64_t>(count), std::memory_order_relaxed);
  }
}

void SdlHost::setAudioSource(AudioSource* source) {
  if (!audio_device_) {
    audio_source_ = source;
    return;
  }
  SDL_LockAudioDevice(audio_device_);
  audio_source_ = source;
  SDL_UnlockAudioDevice(audio_device_);
}

double SdlHost::audioLatencySeconds() const {
  return static_cast<double>(audio_buffer_samples_) / kAudioRate;
}

double SdlHost::now() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - counter_start_) * counter_period_s_;
}

void SdlHost::updateGeometry() {
  int window_w = 0;
  int window_h = 0;
  int out_w = 0;
  int out_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  translator_.setGeometry(window_w, window_h, out_w, out_h, settings_.integer_scaling);
}

bool SdlHost::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlHost::toggleFullscreen() {
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  updateGeometry();
  redraw();
}

void SdlHost::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        translator_.translate(event, events_);
      }
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        closed_ = true;
      } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                 event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        updateGeometry();
        redraw();
      }
      if (event.window.event == SDL_WINDOWEVENT_MOVED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        noteWindowPlace();
      }
      return;
    case SDL_RENDER_TARGETS_RESET:
      // The enlargement's texture lost what it held.
      stale_rows_ = kAllRows;
      redraw();
      return;
    case SDL_RENDER_DEVICE_RESET:
      // Textures are gone with the device: make them again from the copy.
      if (intermediate_) SDL_DestroyTexture(intermediate_);
      intermediate_ = nullptr;
      if (picture_) SDL_DestroyTexture(picture_);
      createTextures();
      redraw();
      return;
    case SDL_KEYDOWN:
      if (handleWindowKey(event.key)) {
        // Kept by the window, but a press all the same: Alt+Enter is no
        // lone Alt.
        InputEvent kept;
        kept.type = InputEvent::Type::kKeyDown;
        events_.push_back(kept);
        return;
      }
      break;
    default:
      break;
  }
  translator_.translate(event, events_);
  gamepad_.translate(event, events_);
}

void SdlHost::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(event);
  expireNotice();
  restOrWakeAudio();
  last_pump_ = now();
}

void SdlHost::waitForEvent(double seconds) {
  const int timeout_ms = static_cast<int>(std::ceil(std::clamp(seconds, 0.0, 1.0) * 1000.0));
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeout_ms)) {
    handleEvent(event);
    pumpEvents();
  }
}

void SdlHost::pollInput(std::vector<InputEvent>& out) {
  pumpEvents();
  out.insert(out.end(), events_.begin(), events_.end());
  events_.clear();
}

void SdlHost::idle(IdleReason /*reason*/, double wake_at) {
  pumpEvents();
  // Window events and early timeouts do not count: only input, a close or
  // the wake-up time end the wait.
  while (!closed_ && events_.empty()) {
    const double left_s = wake_at - now();
    if (left_s <= 0.0) break;
    waitForEvent(left_s);
  }
}

void SdlHost::sleep(double seconds) {
  // A program sounds a tone, then waits it out.
  restOrWakeAudio();
  if (!(seconds > 0.0)) return;
  const double deadline = now() + seconds;
  while (!closed_) {
    const double left_s = deadline - now();
    if (left_s <= 0.0) break;
    waitForEvent(left_s);
  }
}

void SdlHost::work(double /*seconds*/) {
  // Often enough that a close request is answered at once, seldom enough
  // that a long search does not spend its time asking.
  constexpr double kLookEverySeconds = 0.05;
  if (now() - last_pump_ >= kLookEverySeconds) pumpEvents();
}

void SdlHost::requestAttention(const Attention& what) {
  if (window_ == nullptr) return;
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0) return;
  if (ShowDesktopNotification(what, settings_.notification_icon.c_str())) return;
  SDL_FlashWindow(window_, SDL_FLASH_UNTIL_FOCUSED);
}

}  // namespace zelvoria
