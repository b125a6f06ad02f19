// Turns SDL's keyboard and mouse events into the machine's input events.
// Typed characters come from SDL's text input, so every keyboard layout
// types what its keys show; control keys, Ctrl/Alt chords and the number pad
// come from scan codes, and the text SDL makes for those is dropped. Shift,
// Ctrl and Alt going down or up report the modifiers held, and a lost focus
// lets them all go.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/input_event.h"
#include "platform/sdl/picture_layout.h"

namespace zelvoria {

// The machine's key at an SDL scan code; kNone for keys it does not know.
HostKey hostKeyForScancode(SDL_Scancode code);

class SdlInputTranslator {
 public:
  // The window in SDL's mouse units and the renderer output in pixels; they
  // differ on HiDPI screens.
  // The picture's place follows the window's way of scaling.
  void setGeometry(int window_w, int window_h, int output_w, int output_h,
                   bool integer_scaling = false);

  // Appends the machine events for one SDL event; other events are ignored.
  void translate(const SDL_Event& event, std::vector<InputEvent>& out);

 private:
  void keyDown(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out);
  void modifiersHeld(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out);
  void text(const char* utf8, std::vector<InputEvent>& out);
  void pointerAt(int window_x, int window_y, std::vector<InputEvent>& out);

  int window_w_ = kScreenWidth;
  int window_h_ = kScreenHeight;
  PictureLayout layout_ = layoutPicture(kScreenWidth, kScreenHeight);
  double output_per_window_x_ = 1.0;
  double output_per_window_y_ = 1.0;
  bool drop_text_ = false;  // the last key press was reported as a key, not text
  int last_x_ = -1;         // last pointer position reported
  int last_y_ = -1;
};

}  // namespace zelvoria
