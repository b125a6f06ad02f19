// The window host's desktop side: the settings it starts with (place, full
// screen, volume), the keys it keeps for itself, the size and place it
// remembers, and the title with its short notices.
#include <algorithm>

#include "platform/sdl/sdl_host.h"
#include "platform/sdl/window_frame.h"
#include "platform/sdl/window_keys.h"

namespace zelvoria {

void SdlHost::startPlace(const SdlHostSettings& settings, int& x, int& y) {
  if (!settings.window_x || !settings.window_y) return;
  // A place remembered on a screen that is gone would hide the window: it
  // must have its top left corner and a good part of its title bar on one.
  const int displays = SDL_GetNumVideoDisplays();
  for (int i = 0; i < displays; ++i) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    const SDL_Point corner{*settings.window_x, *settings.window_y};
    const SDL_Point reach{*settings.window_x + std::min(settings.window_width, 100),
                          *settings.window_y};
    if (SDL_PointInRect(&corner, &bounds) && SDL_PointInRect(&reach, &bounds)) {
      x = *settings.window_x;
      y = *settings.window_y;
      return;
    }
  }
}

void SdlHost::nameWindowClass(const SdlHostSettings& settings) {
  if (settings.window_class.empty()) return;
  // Read by SDL when it makes the window.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", settings.window_class.c_str(), 1);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", settings.window_class.c_str(), 1);
}

void SdlHost::applyIcon() {
  const int side = settings_.icon_side;
  if (side <= 0 || settings_.icon.size() != static_cast<std::size_t>(side) * side) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(settings_.icon.data(), side, side, 32,
                                                            side * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void SdlHost::applyDesktopSettings() {
  applyIcon();
  setMuted(settings_.muted);
  noteWindowPlace();
  if (settings_.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  updateTitle();
}

void SdlHost::setMuted(bool muted) {
  muted_ = muted;
  const int volume = std::clamp(settings_.volume, 0, 100);
  gain_.store(muted ? 0 : volume * 256 / 100, std::memory_order_relaxed);
  updateTitle();
}

bool SdlHost::handleWindowKey(const SDL_KeyboardEvent& key) {
  const WindowKey window_key = windowKeyFor(key);
  if (window_key == WindowKey::kNone) return false;
  if (key.repeat) return true;
  switch (window_key) {
    case WindowKey::kFullscreen:
      toggleFullscreen();
      break;
    case WindowKey::kMute:
      setMuted(!muted_);
      showNotice(muted_ ? "sound off (Ctrl+F6 turns it on)" : "sound on", 3.0);
      break;
    case WindowKey::kScreenshot:
      if (settings_.on_screenshot) showNotice(settings_.on_screenshot(shown_frame_), 6.0);
      break;
    case WindowKey::kNone:
      break;
  }
  return true;
}

void SdlHost::noteWindowPlace() {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  ScreenPlace inner;
  SDL_GetWindowPosition(window_, &inner.x, &inner.y);
  // Without a frame (or a window manager that tells none) the corners agree.
  FrameBorders borders;
  int bottom = 0;
  int right = 0;
  if (SDL_GetWindowBordersSize(window_, &borders.top, &borders.left, &bottom, &right) != 0) {
    borders = FrameBorders{};
  }
  const ScreenPlace corner = frameCorner(inner, borders);
  windowed_.x = corner.x;
  windowed_.y = corner.y;
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

WindowPlace SdlHost::windowPlace() {
  // The frame is known by now even where it was not at the last move.
  if (!fullscreen()) noteWindowPlace();
  WindowPlace place = windowed_;
  place.fullscreen = fullscreen();
  return place;
}

void SdlHost::showNotice(const std::string& text, double seconds) {
  notice_ = text;
  notice_until_ = now() + seconds;
  updateTitle();
}

void SdlHost::expireNotice() {
  if (!notice_.empty() && now() >= notice_until_) {
    notice_.clear();
    updateTitle();
  }
}

void SdlHost::programStarted(std::string_view name) {
  if (!settings_.title_for) return;
  settings_.title = settings_.title_for(name);
  updateTitle();
}

void SdlHost::updateTitle() {
  std::string title = settings_.title;
  if (muted_) title += " (sound off)";
  if (!notice_.empty()) title += " - " + notice_;
  if (title == shown_title_) return;
  shown_title_ = title;
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

}  // namespace zelvoria
