// The digital 12-hour clock in the command column.
#include <string>

#include "calendar/calendar_files.h"
#include "calendar/command_loop.h"
#include "calendar/lettering.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/widgets.h"

namespace zelvoria {

// Hour 00 becomes 12 and hours above 12 lose 12, so "00:05:09" gives "12:05" and "13:07:22" gives
// "1:07". The second substr keeps the colon together with the minutes.
std::string ClockText(const std::string& time) {
  int hour = FieldNumber(time.substr(0, 2));
  if (hour == 0) hour = 12;
  if (hour > 12) hour -= 12;
  return std::to_string(hour) + time.substr(2, 3);
}

void ShowClock(DorvaneState& state) {
  ShowClock(state, state.machine.time());
}

void ShowClock(DorvaneState& state, const std::string& time) {
  Font16(state.machine);
  LetteringParams& params = state.lettering;
  params.size = 28;
  params.colour = 7;
  params.advance = 8;
  params.shadow = 0;
  const std::string text = ClockText(time);
  state.mouse.MouseHide();
  BevelPanel(state.draw, 522, 296, 589, 335, 15, 8, 0);
  // A one-digit hour makes a text of four characters, which starts five pixels further right than
  // one of five.
  params.x = static_cast<int16_t>(text.size() == 4 ? 538 : 533);
  params.y = 303;
  Lettering(state.machine, text, params);
  // PollPass compares these two digits with the current time, so the clock is not drawn again
  // until they differ.
  state.last_clock_minutes = time.substr(3, 2);
  state.mouse.MouseLimits(43, 2, 594, 337);
  state.mouse.MouseShow();
}

}  // namespace zelvoria
