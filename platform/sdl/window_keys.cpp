#include "platform/sdl/window_keys.h"

namespace zelvoria {

WindowKey windowKeyFor(const SDL_KeyboardEvent& key) {
  const SDL_Keymod mod = static_cast<SDL_Keymod>(key.keysym.mod);
  const bool alt = (mod & KMOD_ALT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  switch (key.keysym.scancode) {
    case SDL_SCANCODE_RETURN:
      return alt && !ctrl ? WindowKey::kFullscreen : WindowKey::kNone;
    case SDL_SCANCODE_F5:
      return ctrl && !alt ? WindowKey::kScreenshot : WindowKey::kNone;
    case SDL_SCANCODE_F6:
      return ctrl && !alt ? WindowKey::kMute : WindowKey::kNone;
    default:
      return WindowKey::kNone;
  }
}

}  // namespace zelvoria
