// Events the window host tests put into SDL's queue.
#pragma once

#include <SDL.h>

namespace zelvoria {

inline void pushKey(SDL_Scancode code, Uint16 mod) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = code;
  event.key.keysym.mod = mod;
  SDL_PushEvent(&event);
}

}  // namespace zelvoria
