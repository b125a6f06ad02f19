/*
 * Polls the keyboard, mouse and clock and turns what it finds into commands, day selections or the
 * end of the program. CommandLoop runs LoopTop, then repeats PollPass until an action answers
 * kTop, which makes LoopTop save the mouse driver's state afresh. PollPass sends presses and keys
 * to RunCommand, SelectByClick or HandleKey. The way out is Quit, which does not return. Pointer
 * positions are kept in the state before an action so that the pointer can be put back after it.
 */
#include "calendar/command_loop.h"

#include <algorithm>
#include <string>

#include "calendar/calendar_startup.h"
#include "calendar/command_buttons.h"
#include "calendar/goto_date.h"
#include "calendar/month_view.h"
#include "calendar/screen_commands.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/sound_effects.h"

namespace zelvoria {

namespace {

// Scan codes of the arrow keys, compared with the second character of an extended key.
constexpr int kLeftKey = 75;
constexpr int kRightKey = 77;
constexpr int kUpKey = 72;
constexpr int kDownKey = 80;
constexpr int kFirstYear = 1899;
constexpr int kLastYear = 2100;

// Where the loop goes on after an action.
enum class Next { kPoll, kTop };

// The loop's view of the mouse over one pass.
struct LoopMouse {
  int buttons = 0;
  int x = 0;
  int y = 0;
};

void KeepPointerInPanel(MouseServices& mouse) {
  mouse.MouseLimits(43, 2, 594, 337);
}

// Works from HighlightRect and not from SelectedDay, so the selection may already have changed
// when this is called.
void ClearHighlight(DorvaneState& state) {
  const CellRect& rect = state.HighlightRect;
  state.draw.PanelBox(rect.x1, rect.y1, rect.x2, rect.y2, 7, 7, 0, 0);
}

void RememberPointer(DorvaneState& state) {
  int buttons = 0;
  state.mouse.MouseRead(buttons, state.remembered_x, state.remembered_y);
}

[[noreturn]] void Quit(DorvaneState& state) {
  // The reset comes first because limits and a position set before it could be lost.
  state.mouse.MouseReset();
  state.mouse.MouseLimits(43, 2, 594, 338);
  state.mouse.MouseMoveTo(state.command_x, state.command_y);
  EndDorvane(state);
}

// Year, month and today: the new month shown, then a rebuild.
void Navigate(DorvaneState& state, int command) {
  switch (command) {
    case kNextYearCommand:
      // At the upper end the year just stays, as min(2101, 2100) is 2100; the error sound belongs
      // to the lower end alone.
      state.ShownYear = std::min(state.ShownYear + 1, kLastYear);
      break;
    case kPreviousYearCommand:
      --state.ShownYear;
      if (state.ShownYear < kFirstYear) {
        state.ShownYear = kFirstYear;
        PlayEffect(state.machine, state.sound, 2);
      }
      break;
    case kNextMonthCommand:
      // The month wraps inside the shown year: 12 goes to 1 while ShownYear keeps its value.
      state.ShownMonth = state.ShownMonth == 12 ? 1 : state.ShownMonth + 1;
      break;
    case kPreviousMonthCommand:
      state.ShownMonth = state.ShownMonth == 1 ? 12 : state.ShownMonth - 1;
      break;
    default:
      // Reached by kTodayCommand, the one remaining command that RunCommand passes on to here.
      state.ShownYear = TodayYear(state);
      state.ShownMonth = TodayMonth(state);
      break;
  }
  RebuildMonth(state);
}

// Common path for commands from buttons and keys. The pointer position is stored before anything
// is drawn, because Help and Quit move the pointer back to it. The result tells CommandLoop
// whether LoopTop must run again.
Next RunCommand(DorvaneState& state, int command) {
  MouseServices& mouse = state.mouse;
  PlayEffect(state.machine, state.sound, 1);
  Font8(state.machine);
  int buttons = 0;
  mouse.MouseRead(buttons, state.command_x, state.command_y);
  mouse.MouseRead(buttons, state.command_x, state.command_y);
  mouse.MouseHide();
  // Depends on the enum order: numbers 2 to 6 are the year, month and today commands, which all
  // end in a rebuild of the month.
  if (command >= kNextYearCommand && command <= kTodayCommand) ClearHighlight(state);

  switch (command) {
    case kHelpCommand:
      PressButton(state, *ButtonOf(kHelpCommand));
      ShowHelp(state);
      mouse.MouseReset();
      mouse.MouseLimits(43, 2, 594, 338);
      mouse.MouseMoveTo(state.command_x, state.command_y);
      return Next::kPoll;
    case kNextYearCommand:
    case kPreviousYearCommand:
    case kNextMonthCommand:
    case kPreviousMonthCommand:
    case kTodayCommand:
      // The dereference holds because each command of this group has an entry in the column.
      PressButton(state, *ButtonOf(command));
      mouse.MouseShow();
      Navigate(state, command);
      return Next::kTop;
    case kGotoCommand:
      return GotoCommand(state) ? Next::kTop : Next::kPoll;
    case kIconsCommand:
      IconsCommand(state);
      return Next::kTop;
    case kSearchCommand:
      SearchCommand(state);
      return Next::kTop;
    case kQuitCommand:
      PressButton(state, *ButtonOf(kQuitCommand));
      // Quit does not return, so control cannot run on into the next case.
      Quit(state);
    case kEditBottomLineCommand:
      EditBottomLine(state);
      return Next::kPoll;
    case kSwitchBottomLineCommand:
      SwitchBottomLine(state);
      return Next::kPoll;
    default:
      return Next::kPoll;
  }
}

// A click in the month area: the first day whose cell holds the pointer is
// opened; anywhere else sounds the error and resets the driver.
void SelectByClick(DorvaneState& state, int x, int y) {
  // Stops at DaysInMonth because later entries of DayCells keep old rectangles: with 30 days
  // shown, cell 31 could still match a click.
  for (int day = 1; day <= state.DaysInMonth; ++day) {
    if (!state.DayCells[static_cast<std::size_t>(day)].contains(x, y)) continue;
    PlayEffect(state.machine, state.sound, 1);
    OpenDay(state, day);
    state.mouse.MouseMoveTo(state.remembered_x, state.remembered_y);
    return;
  }
  PlayEffect(state.machine, state.sound, 2);
  state.mouse.MouseReset();
  KeepPointerInPanel(state.mouse);
}

void MoveSelection(DorvaneState& state, int scan_code) {
  // HandleKey has already hidden the pointer and remembered its place, so the month can be redrawn
  // here before the pointer is moved back. PollPass shows it again on its next pass.
  state.SelectedDay = MovedSelection(state.SelectedDay, state.DaysInMonth, scan_code);
  ClearHighlight(state);
  DrawMonth(state);
  KeepPointerInPanel(state.mouse);
  state.mouse.MouseMoveTo(state.remembered_x, state.remembered_y);
}

Next HandleKey(DorvaneState& state, const std::string& key) {
  MouseServices& mouse = state.mouse;
  // Letters run their command at once. F1 and F2 also have commands but are two characters long,
  // so they wait until the pointer has been hidden and remembered below.
  if (const int command = CommandForKey(key); command != kNoCommand && key.size() == 1) {
    return RunCommand(state, command);
  }
  if (key.size() == 1) {
    const char c = key[0];
    if (c == '\r') {
      // A selected day that the shown month does not have (today the 31st,
      // a shorter month shown) has no cell to open.
      if (state.SelectedDay > state.DaysInMonth) {
        PlayEffect(state.machine, state.sound, 2);
        return Next::kPoll;
      }
      OpenDay(state, state.SelectedDay);
      mouse.MouseMoveTo(state.remembered_x, state.remembered_y);
      return Next::kPoll;
    }
    if (c == '\x1b') {
      int buttons = 0;
      // Quit moves the pointer to command_x and command_y, so they must be filled first.
      mouse.MouseRead(buttons, state.command_x, state.command_y);
      Quit(state);
    }
    if (c == 'R' || c == 'r') {
      state.MouseAvailable = mouse.MouseInit() != 0;
      KeepPointerInPanel(mouse);
      return Next::kPoll;
    }
    mouse.MouseHide();
    RememberPointer(state);
    return Next::kPoll;
  }
  mouse.MouseHide();
  RememberPointer(state);
  if (const int command = CommandForKey(key); command != kNoCommand) {
    return RunCommand(state, command);
  }
  // One-character keys have returned above and PollPass holds back empty ones, so a second
  // character exists here.
  const int code = static_cast<unsigned char>(key[1]);
  if (code == kLeftKey || code == kRightKey || code == kUpKey || code == kDownKey) {
    MoveSelection(state, code);
  }
  return Next::kPoll;
}

void LoopTop(DorvaneState& state, LoopMouse& pointer) {
  MouseServices& mouse = state.mouse;
  mouse.MouseRead(pointer.buttons, pointer.x, pointer.y);
  KeepPointerInPanel(mouse);
  // The buffer must have the size the driver asks for before the state is saved into it.
  state.mouse_driver_state.assign(static_cast<std::size_t>(mouse.MouseStateSize()), '\0');
  mouse.MouseSaveState(state.mouse_driver_state);
}

// One pass from the poll step; says where the loop goes on.
Next PollPass(DorvaneState& state, LoopMouse& pointer) {
  MouseServices& mouse = state.mouse;
  // The key is read first but handled last: when a press acts in the same pass, the function
  // returns and this key is dropped.
  const std::string key = state.machine.inkey();
  mouse.MouseRead(pointer.buttons, pointer.x, pointer.y);
  mouse.MouseRead(pointer.buttons, pointer.x, pointer.y);

  // One reading for the clock and the alarms: the clock then never shows the
  // minute before the alarm that rings over it.
  const std::string time = state.machine.time();
  if (time.substr(3, 2) != state.last_clock_minutes) ShowClock(state, time);
  if (state.alarms.count >= 1) AlarmCheck(state, time);

  // Read again after the clock and alarm work, so the tests below use the latest position and
  // buttons.
  mouse.MouseRead(pointer.buttons, pointer.x, pointer.y);
  const int x = pointer.x;
  const int y = pointer.y;
  if (x >= 33 && x <= 512 && y >= 50 && y <= 337) {
    mouse.MousePointer(MouseServices::kSquareShape);
    state.InGrid = true;
  } else if (state.InGrid) {
    mouse.MouseHide();
    state.InGrid = false;
    mouse.MouseRestoreState(state.mouse_driver_state);
    // Moving after the restore leaves the pointer where it was just read, whatever position the
    // saved state held.
    mouse.MouseMoveTo(x, y);
  }
  mouse.MouseShow();

  // A press acts once; the buttons count again after they were released.
  if (pointer.buttons == 0) state.mouse_press_used = false;
  if (pointer.buttons != 0 && !state.mouse_press_used) {
    // Set before the action starts, because WaitInput looks at the same flag and would otherwise
    // take the held button for a new click.
    state.mouse_press_used = true;
    if (x >= 520 && x <= 593 && y >= 3 && y <= 41) {
      ShowCredits(state);
      return Next::kTop;
    }
    if (const int command = CommandAt(x, y); command != kNoCommand) {
      return RunCommand(state, command);
    }
    // CommandAt has been asked first, so the bottom-strip areas win over any day cell beneath
    // them. There is no right-hand bound: a click between two column buttons also comes here and
    // gets the error sound if no cell holds it.
    if (x > 42 && y >= state.DayCells[1].y1 && y < 339) {
      SelectByClick(state, x, y);
      return Next::kPoll;
    }
  }
  if (key.empty()) return Next::kPoll;
  return HandleKey(state, key);
}

}  // namespace

// Steps past either end wrap to the opposite end of the month, not to the same weekday. With 31
// days, Up from 3 gives 31 and Down from 28 gives 1. A selection beyond the month's end returns to
// 1 with Right or Down.
int MovedSelection(int selected, int days_in_month, int scan_code) {
  switch (scan_code) {
    case kLeftKey:
      return selected - 1 < 1 ? days_in_month : selected - 1;
    case kRightKey:
      return selected + 1 > days_in_month ? 1 : selected + 1;
    case kUpKey:
      return selected - 7 <= 0 ? days_in_month : selected - 7;
    case kDownKey:
      return selected + 7 > days_in_month ? 1 : selected + 7;
    default:
      return selected;
  }
}

void CommandLoop(DorvaneState& state) {
  LoopMouse pointer;
  for (;;) {
    LoopTop(state, pointer);
    // The body is empty because PollPass does all the work; kTop ends this inner loop and leads
    // back to LoopTop.
    while (PollPass(state, pointer) == Next::kPoll) {
    }
  }
}

}  // namespace zelvoria
