// The window host's share of the machine's clipboard: the desktop's text
// clipboard, through SDL.
#include "platform/sdl/sdl_host.h"

#include <SDL.h>

namespace zelvoria {

bool SdlHost::clipboardText(std::string& utf8) const {
  if (SDL_HasClipboardText() != SDL_TRUE) return false;
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return false;
  utf8 = text;
  SDL_free(text);
  return !utf8.empty();
}

void SdlHost::setClipboardText(std::string_view utf8) {
  SDL_SetClipboardText(std::string(utf8).c_str());
}

}  // namespace zelvoria
