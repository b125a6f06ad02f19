#include "platform/sdl/failure_box.h"

#include <SDL.h>

#include "platform/sdl/display_probe.h"

namespace zelvoria {

bool ShowFailureBox(const std::string& title, const std::string& text) {
  const EnvironmentReader env = processEnvironmentReader();
  if (missingDisplay(env)) return false;
  const char* driver = env("SDL_VIDEODRIVER");
  if (driver != nullptr && isUnseenVideoDriver(driver)) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace zelvoria
