/*
 * Keeps the look of the buttons in one table and draws, hit-tests and animates them from it, so a
 * button moved in the table moves on the screen and under the mouse together. A press swaps the
 * two edge colours, holds them for one pause and swaps them back.
 */
#include "switcher/switcher_buttons.h"

#include <array>

#include "toolkit/sound_effects.h"
#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

// "\x1f" and "\x1e" are the down and up triangles of code page 437.
constexpr std::array<SwitcherButtonLook, 8> kLooks{{
    {280, 45, 340, 65, true, 8, 13, 5, "Select", 287, 52, 15, 1, 0, 287},
    {280, 75, 340, 95, true, 8, 12, 4, "Delete", 287, 82, 15, 2, 0, 287},
    {280, 105, 340, 125, true, 8, 11, 3, "Edit", 296, 112, 15, 1, 0, 295},
    {213, 242, 233, 256, false, 8, 15, 7, "\x1f", 219, 246, 0, 3, 15, 219},
    {239, 242, 259, 256, false, 8, 15, 7, "\x1e", 245, 246, 0, 3, 15, 245},
    {265, 242, 323, 256, false, 8, 15, 7, "Accept", 271, 246, 8, 1, 15, 271},
    {329, 242, 369, 256, false, 8, 15, 7, "View", 334, 246, 8, 1, 15, 334},
    {375, 242, 407, 256, true, 8, 12, 4, "Esc", 380, 246, 15, 1, -1, 380},
}};

}  // namespace

const SwitcherButtonLook& LookOf(SwitcherButton button) {
  // The enum value is the index, so kLooks must keep the order of SwitcherButton.
  return kLooks[static_cast<std::size_t>(button)];
}

void DrawSwitcherButton(KivetraRun& run, SwitcherButton button) {
  const SwitcherButtonLook& b = LookOf(button);
  if (b.panel) {
    BevelPanel(run.draw, b.x1, b.y1, b.x2, b.y2, b.lower_left, b.upper_right, b.face);
  } else {
    BevelFrame(run.draw, b.x1, b.y1, b.x2, b.y2, b.lower_left, b.upper_right);
  }
  run.draw.TextAt(b.label, b.label_x, b.label_y, b.label_colour, b.face);
}

bool OnButton(SwitcherButton button, int x, int y) {
  const SwitcherButtonLook& b = LookOf(button);
  return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2;
}

void PressSwitcherButton(KivetraRun& run, SwitcherButton button) {
  const SwitcherButtonLook& b = LookOf(button);
  PlayEffect(run.machine, run.sound_off, b.effect);
  // The pointer is still hidden on return; ReadCommand shows it again.
  run.mouse.MouseHide();
  // Delete's face is filled again, which wipes its label until the text below is drawn.
  if (button == SwitcherButton::kDelete) {
    BevelPanel(run.draw, b.x1, b.y1, b.x2, b.y2, b.lower_left, b.upper_right, b.face);
  }
  BevelFrame(run.draw, b.x1, b.y1, b.x2, b.y2, b.upper_right, b.lower_left);
  // Esc has -1 here, so its label is left alone and only its frame changes.
  if (b.pressed_colour >= 0) {
    run.draw.TextAt(b.label, b.pressed_label_x, b.label_y, b.pressed_colour, b.face);
  }
  run.machine.busyWait(run.delay_count);
  BevelFrame(run.draw, b.x1, b.y1, b.x2, b.y2, b.lower_left, b.upper_right);
  if (b.pressed_colour >= 0) {
    run.draw.TextAt(b.label, b.pressed_label_x, b.label_y, b.label_colour, b.face);
  }
}

}  // namespace zelvoria
