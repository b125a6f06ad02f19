// OpenDay and the reminder screen: the pressed cell, the date and status
// panels, the button row, the fifteen lines and what each button does.
#include "calendar/reminder_screen.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "calendar/calendar_files.h"
#include "calendar/calendar_panels.h"
#include "calendar/command_buttons.h"
#include "calendar/field_editor.h"
#include "calendar/icon_keys.h"
#include "calendar/month_view.h"
#include "calendar/reminder_file.h"
#include "calendar/screen_commands.h"
#include "platform/video/display.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/widgets.h"

namespace zelvoria {
namespace {

constexpr int kLineX = 50;
constexpr int kFirstLineY = 37;
constexpr int kLineStep = 20;

int LineY(int line) {
  return kFirstLineY + kLineStep * (line - 1);
}

struct RowButton {
  int x1, x2;
  int label_x;
  int label_colour;  // when raised
};
// The outer edges of the row, 53 and 249, are repeated as mouse limits in resetMouseOnButtonRow,
// and the label positions as underlines in drawFrame; moving a button means changing those too.
constexpr RowButton kEscButton{53, 87, 58, 4};
constexpr RowButton kAlarmButton{93, 145, 100, 8};
constexpr RowButton kRemindButton{151, 209, 156, 8};
constexpr RowButton kDelButton{215, 249, 222, 8};

void DrawRowButton(DorvaneState& state, const RowButton& button, std::string_view label,
                   bool pressed) {
  // Pressed and raised differ only in the swapped edge colours 8 and 15 and in the label colour.
  BevelPanel(state.draw, button.x1, 7, button.x2, 25, pressed ? 15 : 8, pressed ? 8 : 15, 7);
  state.draw.TextAt(label, button.label_x, 13, pressed ? 15 : button.label_colour, 7);
}

void PressRowButton(DorvaneState& state, const RowButton& button, std::string_view label) {
  DrawRowButton(state, button, label, true);
  ShortPause(state);
  DrawRowButton(state, button, label, false);
}

// The lambda takes unsigned char because toupper is undefined for negative values, which bytes
// above 127 can be as plain char.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The whole screen of one visit: its file, lines and what changed.
class ReminderScreen {
 public:
  ReminderScreen(DorvaneState& state, const ReminderVisit& visit)
      : state_(state), visit_(visit), draw_(state.draw) {}

  // Opening the file creates it when the day has none, so a mere look at a day leaves a blank file
  // until closeOrDeleteBlank removes it on Esc.
  void run() {
    drawFrame();
    int buttons = 0;
    state_.mouse.MouseRead(buttons, remembered_x_, remembered_y_);
    full_name_ = state_.CalendarDir + visit_.file_name;
    file_.emplace(state_.machine.dos(), full_name_);
    lines_ = file_->readLines();
    for (int n = 1; n <= kReminderLines; ++n) drawLine(n, LineColour(n));
    editLoop();
    // Every way off a search hit's screen goes straight back to the search.
    if (!visit_.searchHit()) leave();
  }

 private:
  int LineColour(int line) const {
    // Only the stored line is raised to upper case here, so search_word must already be: "DENT"
    // finds "Dentist" through "DENTIST".
    if (visit_.searchHit() &&
        Upper(lines_[line - 1]).find(visit_.search_word) != std::string::npos) {
      return 14;
    }
    return 8;
  }

  void drawLine(int line, int colour) {
    draw_.TextAt(lines_[line - 1], kLineX, LineY(line), colour, 7);
  }

  void drawFrame() {
    WindowFrame(draw_, 43, 2, 594, 338, 7);
    Font14(state_.machine);
    BevelPanel(draw_, 400, 7, 584, 25, 15, 8, 0);
    // ShownMonth counts from 1 and the table from 0. Trimming the name keeps any padding out of
    // the date text.
    const std::string month = TrimRight(state_.MonthTable[state_.ShownMonth - 1].name);
    draw_.TextAt(ReminderDateText(month, visit_.day, state_.ShownYear), 414, 9, 7, 0);
    BevelPanel(draw_, 255, 7, 393, 25, 15, 8, 0);
    if (visit_.searchHit()) {
      draw_.TextAt("Found", 305, 9, 7, 0);
    } else {
      draw_.TextAt("Reminder Opened", 265, 9, 7, 0);
    }
    // The two panels above use the 14-line font; the button labels, and the reminder lines drawn
    // after this, need the small one back.
    Font8(state_.machine);
    DrawRowButton(state_, kEscButton, "Esc", false);
    DrawRowButton(state_, kAlarmButton, "Alarm", false);
    DrawRowButton(state_, kRemindButton, remindLabel(), false);
    DrawRowButton(state_, kDelButton, "Del", false);
    draw_.PlaneLine(43, 30, 594, 30, 8);
    draw_.PlaneLine(43, 31, 594, 31, 15);
    // Without a mouse, the first letters of Alarm, Remind and Del are underlined: the lines start
    // at the labels' own x, 100, 156 and 222.
    if (!state_.MouseAvailable) {
      draw_.PlaneLine(100, 21, 105, 21, 8);
      draw_.PlaneLine(156, 21, 161, 21, 8);
      draw_.PlaneLine(222, 21, 227, 21, 8);
    }
  }

  std::string_view remindLabel() const { return visit_.searchHit() ? "Repeat" : "Remind"; }

  void storeLine(int line, const std::string& text) {
    // The copy in memory is padded to the full 67 characters, so drawing it later covers whatever
    // stood there. It keeps the new text even when the drive refuses the write, and the user is
    // told which line was not kept.
    lines_[line - 1] = Padded(text, kReminderRecordLength);
    if (file_->storeLine(line, text) != 0)
      ShowNotKept(state_, "Reminder line " + std::to_string(line));
  }

  void blankCursorRow(int cursor_row) {
    draw_.TextAt(std::string(kReminderRecordLength, ' '), kLineX, cursor_row, 15, 7);
  }

  void redrawMiddleLines() {
    // These lines start at y 177 to 257 and so take in the strip from 190 to 260 that remind
    // clears.
    for (int n = 8; n <= 12; ++n) drawLine(n, 8);
  }

  void resetMouseOnButtonRow() {
    state_.mouse.MouseReset();
    state_.mouse.MouseLimits(53, 7, 249, 25);
    state_.mouse.MouseMoveTo(remembered_x_, remembered_y_);
    int buttons = 0, x = 0, y = 0;
    state_.mouse.MouseRead(buttons, x, y);
  }

  // Each pass edits one line and then acts on the key that ended the edit. Esc, Del and, on a
  // search hit, Repeat leave the loop; the other keys come round again with the text taken from
  // lines_.
  void editLoop() {
    int line = 1;
    int cursor = 0;
    for (;;) {
      line = std::clamp(line, 1, kReminderLines);
      const int y = LineY(line);
      const int cursor_row = y + 9;
      std::string text = TrimRight(lines_[line - 1]);
      std::string key;
      int mouse_x = 0, mouse_y = 0;
      EditField(state_, text, kReminderRecordLength, kLineX, y, kBlankFillerMode, cursor,
                kReminderScreen, 0, 0, cursor_row, key, mouse_x, mouse_y);
      state_.mouse.MouseHide();
      if (key == kEscKey) {
        PressRowButton(state_, kEscButton, "Esc");
        state_.mouse.MouseShow();
        if (visit_.searchHit()) {
          // State 2 tells the search to stop. This return comes before storeLine, so on a hit the
          // line being edited is not written.
          state_.SearchState = 2;
          return;
        }
        storeLine(line, text);
        closeOrDeleteBlank();
        return;
      }
      if (key == kEnterKey || key == kDownKey) {
        blankCursorRow(cursor_row);
        storeLine(line, text);
        ++line;
      } else if (key == kUpKey) {
        storeLine(line, text);
        blankCursorRow(cursor_row);
        --line;
      } else if (key == kAlarmKey) {
        // Storing comes first because redrawMiddleLines draws from lines_, which must already hold
        // the edit.
        storeLine(line, text);
        AlarmEntry(state_, visit_.day);
        redrawMiddleLines();
      } else if (key == kRemindKey) {
        PressRowButton(state_, kRemindButton, remindLabel());
        if (visit_.searchHit()) {
          state_.mouse.MouseShow();
          return;
        }
        remind(line, text);
      } else if (key == kEraseKey) {
        PressRowButton(state_, kDelButton, "Del");
        erase();
        return;
      } else {
        // Any other key keeps the text in memory only; it reaches the file when a later key stores
        // this line.
        lines_[line - 1] = Padded(text, kReminderRecordLength);
      }
    }
  }

  void remind(int line, const std::string& text) {
    WindowFrame(draw_, 365, 195, 495, 255, 7);
    WindowFrame(draw_, 368, 198, 492, 252, 7);
    state_.machine.display().box(371, 200, 489, 250, 8);
    draw_.PlaneLine(371, 201, 371, 250, 15);
    draw_.PlaneLine(371, 250, 488, 250, 15);
    draw_.TextAt("Reminder", 400, 220, 14, 7);
    draw_.TextAt("Set!", 418, 230, 14, 7);
    state_.machine.sleepSeconds(1);
    int buttons = 0;
    // The pointer may have moved during the one-second pause, so its position is taken again
    // before resetMouseOnButtonRow puts it back.
    state_.mouse.MouseRead(buttons, remembered_x_, remembered_y_);
    storeLine(line, text);
    // The icon is a switch: a second press takes it away again. The flags keep the latest
    // successful change for leave to draw, and a refused change leaves them alone.
    const IconChange change = SwitchIconKey(state_, dayKey());
    if (change.error != 0) {
      ShowNotKept(state_, "The reminder icon");
    } else {
      icon_changed_ = true;
      icon_removed_ = change.removed;
    }
    draw_.PanelBox(355, 190, 500, 260, 7, 7, 0, 0);
    redrawMiddleLines();
    resetMouseOnButtonRow();
  }

  void erase() {
    // The file is closed before it is deleted, as it must not be removed under an open handle. The
    // icon key is removed even if the deletion failed.
    file_->close();
    if (state_.machine.dos().remove(full_name_) != 0) ShowNotKept(state_, "Deleting the reminder");
    const IconChange change = RemoveIconKey(state_, dayKey());
    if (change.error != 0) {
      ShowNotKept(state_, "Removing the icon");
    } else {
      icon_changed_ = true;
      icon_removed_ = true;
    }
    if (visit_.searchHit()) state_.SearchState = 2;
  }

  // A day left with all lines blank keeps no file.
  void closeOrDeleteBlank() {
    // The blank test reads through the open handle; after close it would return false and the file
    // would stay.
    const bool blank = file_->open() && file_->allBlank();
    file_->close();
    if (blank) state_.machine.dos().remove(full_name_);
  }

  // The search sets ShownMonth and ShownYear to the hit's date for the visit, so the key fits both
  // kinds of visit.
  std::string dayKey() const { return DayKey(state_.ShownMonth, visit_.day, state_.ShownYear); }

  // Brings back the picture OpenDay saved. That picture is older than any icon change, so the
  // day's icon is drawn or cleared on top of it.
  void leave() {
    RestoreShownScreen(state_);
    state_.mouse.MouseReset();
    state_.mouse.MouseLimits(43, 2, 594, 338);
    if (icon_changed_) {
      const CellRect& cell = state_.DayCells[visit_.day];
      int x = cell.x1, y = cell.y1;
      // The selected day's contents sit 2 right and 5 up. With a cell at (100, 100) the icon
      // starts at (104, 131), or at (106, 126) when selected.
      if (visit_.day == state_.SelectedDay) {
        x += 2;
        y -= 5;
      }
      if (icon_removed_) {
        draw_.PanelBox(x + 4, y + 27, x + 19, y + 41, 7, 7, 0, 0);
      } else {
        DrawReminderIcon(state_, x + 4, y + 31, x + 14, y + 41, state_.IconStyle);
      }
    }
    state_.mouse.MouseMoveTo(remembered_x_, remembered_y_);
    state_.mouse.MouseShow();
  }

  DorvaneState& state_;
  const ReminderVisit& visit_;
  PlanarDrawing& draw_;
  std::string full_name_;
  // Empty until run has put the full name together; its destructor closes the file on the way out
  // through Repeat.
  std::optional<ReminderFile> file_;
  ReminderLines lines_;
  int remembered_x_ = 0, remembered_y_ = 0;
  bool icon_changed_ = false;
  bool icon_removed_ = false;
};

}  // namespace

std::string ReminderDateText(const std::string& month_name, int day, int year) {
  return month_name + "  " + std::to_string(day) + ", " + std::to_string(year);
}

void ShowReminderScreen(DorvaneState& state, const ReminderVisit& visit) {
  ReminderScreen(state, visit).run();
}

void OpenDay(DorvaneState& state, int day) {
  state.mouse.MouseHide();
  // Saved with the pointer hidden and before the pressed frame is drawn, so that neither comes
  // back when leave restores the picture.
  SaveShownScreen(state);
  const CellRect& cell = state.DayCells[day];
  PlanarDrawing& draw = state.draw;
  draw.PlaneLine(cell.x1 + 19, cell.y1 + 12, cell.x1 + 19, cell.y2 - 12, 15);
  draw.PlaneLine(cell.x1 + 19, cell.y2 - 12, cell.x2 - 21, cell.y2 - 12, 15);
  draw.PlaneLine(cell.x1 + 19, cell.y1 + 12, cell.x2 - 21, cell.y1 + 12, 8);
  draw.PlaneLine(cell.x2 - 21, cell.y1 + 12, cell.x2 - 21, cell.y2 - 12, 8);
  state.mouse.MouseShow();
  ShortPause(state);
  // The search word stays empty, which makes this a plain visit: leave then runs and restores the
  // screen saved above.
  ReminderVisit visit;
  visit.day = day;
  visit.file_name = ReminderFileName(state.ShownMonth, day, state.ShownYear);
  ShowReminderScreen(state, visit);
}

}  // namespace zelvoria
