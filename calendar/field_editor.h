// The calendar's one-line text entry, with an arrow mark under the current
// character, and its wait for one key or mouse button.
#pragma once

#include <string>

#include "calendar/dorvane_state.h"

namespace zelvoria {

inline constexpr int kBlankFillerMode = 1;  // character mode: blank filler
inline constexpr int kDigitsMode = 2;       // character mode: "-0123456789:" only
inline constexpr int kReminderScreen = 9;   // screen kind of the reminder screen

// What ended an entry, as EditField reports it in `key`.
inline constexpr char kEnterKey[] = "\r";
inline constexpr char kEscKey[] = "\x1b";
inline constexpr char kAlarmKey[] = "Alarm";
inline constexpr char kRemindKey[] = "Remind";
inline constexpr char kEraseKey[] = "Erase";
inline constexpr char kUpKey[] = "UP";
inline constexpr char kDownKey[] = "DowN";
inline constexpr char kBackUpKey[] = "BackUp";

// Edits `text` in place at (x, y) until a key or button ends the entry.
// char_mode: 1 blank filler, 2 digits, else any character with "_" filler.
// cursor: 0 .. max_length - 1, in and out. screen_kind 9: the reminder
// screen. `unused` is not read. boxed 1: white on cyan, Tab ends, Left at
// the start gives "BackUp". cursor_row: y of the arrow mark. On return `key`
// is one of the texts above and mouse_x/mouse_y the last pointer position;
// the 8x8 font is selected.
void EditField(DorvaneState& state, std::string& text, int max_length, int x, int y, int char_mode,
               int& cursor, int screen_kind, int unused, int boxed, int cursor_row,
               std::string& key, int& mouse_x, int& mouse_y);

// Waits for one key or mouse button: `key` a one-character key (left button
// Enter, right button Esc) or `code` the scan code of an extended key (19
// for the middle button). On the reminder screen the pointer is kept on its
// button row. `clicked` is set when a button was down.
void WaitInput(DorvaneState& state, std::string& key, int& code, int& mouse_x, int& mouse_y,
               int screen_kind, bool& clicked);

}  // namespace zelvoria
