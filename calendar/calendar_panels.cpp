#include "calendar/calendar_panels.h"
#include "calendar/calendar_well.h"

#include "platform/video/display.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/widgets.h"

namespace zelvoria {

void SaveShownScreen(DorvaneState& state) {
  state.machine.display().copyPage(0, 1);
}

void RestoreShownScreen(DorvaneState& state) {
  state.machine.display().copyPage(1, 0);
}

void ShowNotKept(DorvaneState& state, std::string_view what) {
  // Page 1 may hold a screen saved by the caller, so the covered area is
  // kept as an image instead.
  constexpr int x1 = 120, y1 = 140, x2 = 520, y2 = 200;
  Display& display = state.machine.display();
  const Image under = display.getImage(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
  state.mouse.MouseHide();
  Font8(state.machine);
  CalendarWell(state.draw, x1, y1, x2, y2, 4);
  const std::string line1 = std::string(what.substr(0, 44)) + " not kept:";
  state.draw.TextAt(line1, 320 - 4 * static_cast<int>(line1.size()), 158, 15, 4);
  state.draw.TextAt("the drive refused the write.", 208, 174, 14, 4);
  state.machine.sleepSeconds(2);
  display.putImage(x1 - 1, y1 - 1, under, PutMode::kCopy);
  state.mouse.MouseShow();
}

}  // namespace zelvoria
