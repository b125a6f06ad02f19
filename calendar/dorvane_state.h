// Everything the calendar keeps for one run of the program: the machine and
// the toolkit objects it works through, the folders, the settings, the shown
// month and its hit rectangles, the icon keys, the alarms, the bottom line
// and the command loop's own values.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calendar/lettering.h"
#include "platform/machine.h"
#include "toolkit/dos_file_services.h"
#include "toolkit/mouse_services.h"
#include "toolkit/planar_drawing.h"
#include "toolkit/sound_effects.h"

namespace zelvoria {

// Both corners included.
struct CellRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

struct MonthEntry {
  int days = 0;
  std::string name;  // at most 9 characters
};

// The fields of every AlrmRemd.KVT record, trailing spaces removed.
struct AlarmList {
  std::vector<std::string> time;     // "HH:MM"; "25:00" in a free record
  std::vector<std::string> date;     // "MM-DD-YYYY"; "99-99-9999" in a free record
  std::vector<std::string> message;  // up to 50 characters
  int count = 0;
};

// The twelve months with their lengths (February 28) and names.
std::array<MonthEntry, 12> StandardMonthTable();

struct DorvaneState {
  explicit DorvaneState(Machine& m)
      : machine(m), draw(m), mouse(m), files(m), MonthTable(StandardMonthTable()) {}

  Machine& machine;
  PlanarDrawing draw;
  MouseServices mouse;
  DosFileServices files;  // directory searches over CalendarDir
  SoundSettings sound;    // SoundOff, FmDevice, SpeakerDevice
  LetteringParams lettering;

  int DelayCount = 0;
  bool MouseAvailable = false;
  bool FirstPollPending = true;  // the first loop pass also rings alarms of past days

  // "C:\GAMES\" and "C:\GAMES\CALENDAR\"; at the root "C:\\" and "C:\\CALENDAR\".
  std::string HomeDir;
  std::string CalendarDir;
  // False when CALENDAR could neither be found nor made: the calendar still
  // shows its screens but its files there cannot be kept.
  bool calendar_dir_ready = false;

  // The month on display and the day marked in it.
  int ShownYear = 1994;
  int ShownMonth = 1;
  int SelectedDay = 1;
  int DaysInMonth = 31;
  int DaysLeft = 0;  // keeps its value while the selected day is not in the month
  std::array<MonthEntry, 12> MonthTable;
  std::string month_name;  // name of ShownMonth, trailing spaces removed
  // Hit rectangles of days 1-31 (index 0 unused); entries past DaysInMonth
  // keep old values.
  std::array<CellRect, 32> DayCells{};
  CellRect HighlightRect;  // what is cleared when the selection moves

  // RemrIcon.KVT: every record's key as read (padded), and record 1's settings.
  std::vector<std::string> IconKeys;
  int IconStyle = 3;
  std::string BordersFlag = "0";  // "1": no decorative border lines

  AlarmList alarms;

  // The bottom line: a random quote or the shown month's foot-note.
  int quote_count = 0;
  int QuoteMode = 0;  // 0 foot-note, 1 quote
  int QuoteNumber = 0;
  std::string QuoteText;
  std::string FootNoteText;
  // quotes.kvt and Fnotes.kvt stay open for the whole run (-1: not open).
  int quote_handle = -1;
  int footnote_handle = -1;

  // Command loop.
  std::string last_clock_minutes;          // "" at first; "25:00" forces a redraw
  bool InGrid = false;                     // the square pointer is active
  std::string mouse_driver_state;          // saved at every loop top
  int remembered_x = 0, remembered_y = 0;  // pointer put back after keyboard actions
  int command_x = 0, command_y = 0;        // pointer position when the command began
  // The buttons held now have done their action (a command, a day, the end
  // of an entry); they count again once they have been seen released, so a
  // click acts once however long the button stays down.
  bool mouse_press_used = false;

  // Reminder screen and search: 0 ordinary, 1 showing a search hit, 2 stop the search.
  int SearchState = 0;
};

}  // namespace zelvoria
