// The buttons of the switcher's main screen: where they are, how they look,
// and their press animation.
#pragma once

#include <string_view>

#include "switcher/kivetra_run.h"

namespace zelvoria {

enum class SwitcherButton { kSelect, kDelete, kEdit, kDown, kUp, kAccept, kView, kEsc };

struct SwitcherButtonLook {
  int x1, y1, x2, y2;
  bool panel;      // a filled BevelPanel; otherwise a BevelFrame on the grey
  int lower_left;  // edge colours as drawn at rest
  int upper_right;
  int face;  // the panel's face, and the label's background
  std::string_view label;
  int label_x, label_y;
  int label_colour;     // at rest
  int effect;           // sound effect of a press
  int pressed_colour;   // the label while pressed; -1: the label is not redrawn
  int pressed_label_x;  // where the label is drawn by the animation
};

const SwitcherButtonLook& LookOf(SwitcherButton button);

// The button at rest, label included.
void DrawSwitcherButton(KivetraRun& run, SwitcherButton button);
// True when (x, y) lies on the button (both ends included).
bool OnButton(SwitcherButton button, int x, int y);

// The press animation: effect, pointer hidden, frame swapped and label in
// its pressed colour, a pause, frame and label back to rest.
void PressSwitcherButton(KivetraRun& run, SwitcherButton button);

}  // namespace zelvoria
