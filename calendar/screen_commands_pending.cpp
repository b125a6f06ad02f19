// Until the screens of these commands are written, each command plays its
// press animation and returns to the loop; nothing is stored.
#include "calendar/command_buttons.h"
#include "calendar/screen_commands.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/widgets.h"

namespace zelvoria {

void ShowHelp(DorvaneState&) {}
void ShowKeys(DorvaneState&) {}
void ShowCredits(DorvaneState&) {}
void OpenDay(DorvaneState&, int) {}

void IconsCommand(DorvaneState& state) {
  PressButton(state, *ButtonOf(kIconsCommand));
}
void SearchCommand(DorvaneState& state) {
  PressButton(state, *ButtonOf(kSearchCommand));
}
void EditBottomLine(DorvaneState& state) {
  const bool quotes = state.QuoteMode == 1;
  PressButton(state, {320, 296, 386, 313}, quotes ? "Quotes" : "Notes", quotes ? 330 : 335, 301, 8);
}
void SwitchBottomLine(DorvaneState& state) {
  Font14(state.machine);
  BevelPanel(state.draw, 389, 296, 411, 313, 15, 8, 7);
  state.draw.TextAt("\xEC", 396, 298, 15, 7);
  ShortPause(state);
  BevelPanel(state.draw, 389, 296, 411, 313, 8, 15, 7);
  state.draw.TextAt("\xEC", 396, 298, 8, 7);
  Font8(state.machine);
}

void AlarmCheck(DorvaneState&) {}
void RingDueAlarms(DorvaneState&) {}
void AlarmEntry(DorvaneState&, int) {}

}  // namespace zelvoria
