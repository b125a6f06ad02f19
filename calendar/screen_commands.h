// The commands and screens that the command loop hands over to: help and
// the key legend, the credit panel, the reminder screen of a day, the icon
// choice, the search, the bottom-line edit and switch, and the alarms.
// Each is called with the state as the loop leaves it (8x8 font selected,
// pointer hidden, the click sound played) and returns to the loop, which
// then goes on as the comment of each says.
#pragma once

#include <string>

#include "calendar/dorvane_state.h"

namespace zelvoria {

// Command 1, after the loop pressed the "Help" button. Afterwards the loop
// resets the mouse and goes to its poll step.
void ShowHelp(DorvaneState& state);
// The key legend beside the quote, foot-note and search entries.
void ShowKeys(DorvaneState& state);
// A click on the title box. Afterwards the loop goes to its top.
void ShowCredits(DorvaneState& state);

// The reminder screen of `day` of ShownMonth/ShownYear (a click on the
// day's cell or Enter). Afterwards the loop puts the pointer back and goes
// to its poll step.
void OpenDay(DorvaneState& state, int day);

// Command 8: presses "Icons" itself; the icon design and the border switch.
// Afterwards the loop goes to its top.
void IconsCommand(DorvaneState& state);
// Command 9: presses "Search" itself. Afterwards the loop goes to its top.
void SearchCommand(DorvaneState& state);
// Command 11: presses the switch itself; a new quote or foot-note.
// Afterwards the loop goes to its poll step.
void EditBottomLine(DorvaneState& state);
// Command 12: presses its button itself; quotes or foot-notes. Afterwards
// the loop goes to its poll step.
void SwitchBottomLine(DorvaneState& state);

// One pass of the alarm test at the clock reading `time` ("HH:MM:SS"); the
// loop calls it while alarms.count >= 1, with the reading it drew the clock
// from, so that the clock never shows the minute before a ringing alarm.
void AlarmCheck(DorvaneState& state, const std::string& time);
// Rings every alarm due at `hh_mm`.
void RingDueAlarms(DorvaneState& state, const std::string& hh_mm);
// The Alarm button of the reminder screen for `day`.
void AlarmEntry(DorvaneState& state, int day);

}  // namespace zelvoria
