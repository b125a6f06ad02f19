// The switcher's one input routine: waits for a key or a mouse button. The
// right button reads as Enter, the middle one as Esc; R resets the mouse.
#pragma once

#include <string>

#include "switcher/kivetra_run.h"

namespace zelvoria {

inline constexpr char kEnterKey = '\r';
inline constexpr char kEscKey = '\x1b';

struct SwitcherInput {
  std::string key;  // "" after a click; one character; or "\0" + scan code
  int code = 0;     // the scan code of an extended key
  int click_x = 0;  // where the left button was found down
  int click_y = 0;
  bool clicked() const { return key.empty(); }
};

// Puts the pointer at (mouse_x, mouse_y) first.
SwitcherInput ReadCommand(KivetraRun& run, int mouse_x, int mouse_y);

// True for a one-character key equal to `letter` in either case.
bool IsLetter(const std::string& key, char letter);

}  // namespace zelvoria
