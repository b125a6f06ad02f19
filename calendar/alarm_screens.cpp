// The alarm test of every loop pass, the ringing panel and the entry of a
// new alarm from the reminder screen.
#include "calendar/alarm_screens.h"

#include <cstdio>

#include "calendar/alarm_records.h"
#include "calendar/calendar_files.h"
#include "calendar/calendar_panels.h"
#include "calendar/calendar_well.h"
#include "calendar/field_editor.h"
#include "calendar/screen_commands.h"
#include "platform/video/display.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/widgets.h"

namespace zelvoria {
namespace {

// True when Enter came before the wait ran out; other keys are ignored.
bool WaitForEnter(DorvaneState& state) {
  // The timer counts seconds from midnight, so a wait begun at 86390 and read at 5 gives -86385,
  // corrected to 15 seconds.
  Machine& machine = state.machine;
  const double start = machine.timer();
  for (;;) {
    if (machine.inkey() == "\r") return true;
    double waited = machine.timer() - start;
    if (waited < 0) waited += 86400.0;  // past midnight
    if (waited >= kAlarmWaitSeconds) return false;
  }
}

// Draws straight onto the shown page, so the caller has to save it first. At 8 pixels a character,
// a full message of 50 takes 400 pixels, from 114 to 514, and stays inside the panel that ends at
// 525.
void DrawAlarmPanel(DorvaneState& state, const std::string& time, const std::string& message) {
  PlanarDrawing& draw = state.draw;
  BevelPanel(draw, 195, 200, 430, 254, 8, 15, 7);
  Font14(state.machine);
  BevelPanel(draw, 250, 210, 378, 229, 12, 8, 4);
  draw.TextAt("Alarm!  " + time, 262, 214, 15, 4);
  draw.TextAt("Press ENTER to continue!", 217, 234, 8, 7);
  BevelPanel(draw, 100, 300, 525, 334, 8, 15, 7);
  Font8(state.machine);
  draw.TextAt(message, 114, 316, 15, 7);
}

// A cyan entry box with its dark outline and white lower-left edge.
void EntryBox(DorvaneState& state, int x1, int x2) {
  Display& display = state.machine.display();
  display.box(x1, 214, x2, 231, 8);
  display.boxFill(x1 + 1, 215, x2 - 1, 230, 3);
  state.draw.PlaneLine(x1, 215, x1, 231, 15);
  state.draw.PlaneLine(x1, 231, x2 - 1, 231, 15);
}

void DrawEnterTimePanel(DorvaneState& state) {
  PlanarDrawing& draw = state.draw;
  Font8(state.machine);
  CalendarWell(state.draw, 360, 190, 500, 260, 7);
  draw.TextAt(":", 429, 218, 15, 7);
  EntryBox(state, 403, 429);
  EntryBox(state, 433, 458);
  draw.TextAt("HH", 410, 205, 15, 7);
  draw.TextAt("MM", 439, 205, 15, 7);
  draw.TextAt("Enter Time", 391, 240, 14, 7);
}

std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

}  // namespace

void AlarmCheck(DorvaneState& state, const std::string& time) {
  const std::string today = state.machine.date();
  const std::string hh_mm = time.substr(0, 5);
  // StartDorvane sets this flag, so alarms left over from earlier days start a ringing on the
  // first pass only. After that, a date before today no longer sets one off by itself.
  if (state.FirstPollPending) {
    for (int i = 0; i < state.alarms.count; ++i) {
      if (i < static_cast<int>(state.alarms.date.size()) &&
          DateBefore(state.alarms.date[i], today)) {
        RingDueAlarms(state, hh_mm);
      }
    }
    state.FirstPollPending = false;
  }
  // RingDueAlarms replaces state.alarms while this loop runs. The count is fixed beforehand, and
  // the test against the current size keeps the index inside the new list.
  const int count = state.alarms.count;
  for (int i = 0; i < count && i < static_cast<int>(state.alarms.date.size()); ++i) {
    // AlarmDue alone would also accept earlier dates; the first test limits this loop to today's
    // alarms.
    if (state.alarms.date[i] == today &&
        AlarmDue(state.alarms.time[i], state.alarms.date[i], today, hh_mm)) {
      RingDueAlarms(state, hh_mm);
    }
  }
}

void RingDueAlarms(DorvaneState& state, const std::string& hh_mm) {
  LoadAlarmList(state);
  // Freed records stay in the list, so index i is always record i + 1. The call to FreeAlarm below
  // depends on that.
  const AlarmList alarms = state.alarms;
  for (int i = 0; i < alarms.count; ++i) {
    if (!AlarmDue(alarms.time[i], alarms.date[i], state.machine.date(), hh_mm)) continue;
    // The pointer is hidden before the page is saved, so that its image does not come back with
    // the restored screen.
    state.mouse.MouseHide();
    SaveShownScreen(state);
    state.machine.requestAttention();
    PlayEffect(state.machine, state.sound, 3);
    DrawAlarmPanel(state, alarms.time[i], alarms.message[i]);
    // Only Enter frees the record. An alarm that nobody answers within the wait keeps its date and
    // time and is still due at a later check.
    if (WaitForEnter(state) && FreeAlarm(state, i + 1) != 0) {
      ShowNotKept(state, "The rung alarm's release");
    }
    RestoreShownScreen(state);
    state.mouse.MouseShow();
  }
  LoadAlarmList(state);
}

void AlarmEntry(DorvaneState& state, int day) {
  DrawEnterTimePanel(state);
  int buttons = 0, remembered_x = 0, remembered_y = 0;
  // The position is kept because the entry fields and the reset at the end may move the pointer;
  // it is put back last.
  state.mouse.MouseRead(buttons, remembered_x, remembered_y);
  std::string key;
  int mouse_x = 0, mouse_y = 0;
  for (;;) {
    // Backing up from the minute field starts the loop again with an empty hour, so the minute box
    // is blanked here as well.
    state.draw.TextAt("  ", 438, 220, 0, 3);
    std::string hour;
    int cursor = 0;
    EditField(state, hour, 2, 410, 220, kDigitsMode, cursor, 0, 0, 1, 232, key, mouse_x, mouse_y);
    state.mouse.MouseHide();
    // An empty hour gives up the entry. Nothing is stored, but the clean-up after the loop still
    // runs.
    if (TrimRight(hour).empty()) break;
    std::string minute;
    cursor = 0;
    EditField(state, minute, 2, 438, 220, kDigitsMode, cursor, 0, 0, 1, 232, key, mouse_x, mouse_y);
    state.mouse.MouseHide();
    if (key == kBackUpKey) continue;
    // An hour "7" with no minute becomes "07:00", the two-digit form that the text comparison in
    // AlarmDue needs.
    const std::string time = AlarmTime(TrimRight(hour), TrimRight(minute));

    // This wider panel covers the time panel completely, so that one needs no clearing of its own.
    CalendarWell(state.draw, 100, 190, 530, 265, 7);
    state.draw.TextAt("Enter Alarm Message!", 242, 245, 15, 7);
    std::string message;
    cursor = 0;
    EditField(state, message, 50, 115, 220, 0, cursor, 0, 0, 0, 229, key, mouse_x, mouse_y);
    state.mouse.MouseHide();
    if (TrimRight(message).empty()) message = std::string(kNoMessage);
    // Month and day are padded so that each part sits where DateBefore looks for it: day 7 of
    // month 3 in 2024 gives "03-07-2024".
    const std::string date =
        TwoDigits(state.ShownMonth) + "-" + TwoDigits(day) + "-" + std::to_string(state.ShownYear);
    // StoreAlarm also loads the list again, so the next AlarmCheck works with the file as it now
    // stands.
    if (StoreAlarm(state, time, date, message) != 0) ShowNotKept(state, "The alarm");
    break;
  }
  state.draw.PanelBox(93, 179, 555, 270, 7, 7, 0, 0);
  state.mouse.MouseReset();
  state.mouse.MouseLimits(53, 7, 249, 25);
  state.mouse.MouseMoveTo(remembered_x, remembered_y);
  int x = 0, y = 0;
  state.mouse.MouseRead(buttons, x, y);
}

}  // namespace zelvoria
