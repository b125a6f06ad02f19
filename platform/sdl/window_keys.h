// The keys the window keeps for itself instead of passing them to the
// program: Alt+Enter full screen, Ctrl+F5 screenshot, Ctrl+F6 sound on/off.
#pragma once

#include <SDL.h>

namespace zelvoria {

enum class WindowKey { kNone, kFullscreen, kScreenshot, kMute };

WindowKey windowKeyFor(const SDL_KeyboardEvent& key);

}  // namespace zelvoria
