// The search over the reminder files: every RMR?????.??? file of
// CalendarDir in name order; each file with the word on some line is shown
// on its reminder screen until Repeat goes on or Esc or Del stops.
#include <algorithm>
#include <cctype>

#include "calendar/calendar_files.h"
#include "calendar/calendar_panels.h"
#include "calendar/calendar_well.h"
#include "calendar/command_buttons.h"
#include "calendar/field_editor.h"
#include "calendar/reminder_file.h"
#include "calendar/reminder_screen.h"
#include "calendar/screen_commands.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/widgets.h"

namespace zelvoria {
namespace {

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

void ShowSearchLine(DorvaneState& state, const std::string& text) {
  CalendarWell(state.draw, 195, 95, 450, 155, 7);
  state.draw.TextAt(text, 215, 125, 4, 7);
}

// True when some record of the file holds the word (already upper case).
bool FileHolds(DorvaneState& state, const std::string& full_name, const std::string& word) {
  CalendarRecordFile file(state.machine.dos(), full_name, kReminderRecordLength);
  const long count = file.count();
  for (long n = 1; n <= count; ++n) {
    if (Upper(file.read(n)).find(word) != std::string::npos) return true;
  }
  return false;
}

// The reminder screen of a hit; the shown month stays as it was.
void ShowFound(DorvaneState& state, const std::string& name, const std::string& word, int month,
               int day, int year) {
  PlayEffect(state.machine, state.sound, 1);
  const int shown_month = state.ShownMonth;
  const int shown_year = state.ShownYear;
  state.ShownMonth = month;
  state.ShownYear = year;
  state.SearchState = 1;
  ReminderVisit visit;
  visit.day = day;
  visit.file_name = name;
  visit.search_word = word;
  ShowReminderScreen(state, visit);
  state.ShownMonth = shown_month;
  state.ShownYear = shown_year;
  if (state.SearchState != 2) state.SearchState = 0;
}

// Goes through the files; false when the user stopped the search.
bool SearchFiles(DorvaneState& state, const std::string& word) {
  CalendarWell(state.draw, 195, 95, 450, 155, 7);
  for (int found = state.files.FindFirst(state.CalendarDir + std::string(kReminderPattern), 0);
       found == 0; found = state.files.FindNext()) {
    const std::string name = state.files.FoundName();
    ShowSearchLine(state, "Searching File :" + name);
    int month = 0, day = 0, year = 0;
    // A name that gives no day of the calendar is not a reminder file.
    if (!ReminderFileDay(name, month, day, year) || month < 1 || month > 12 || day < 1 ||
        day > 31) {
      continue;
    }
    if (!FileHolds(state, state.CalendarDir + name, word)) continue;
    ShowFound(state, name, word, month, day, year);
    if (state.SearchState == 2) return false;
  }
  return true;
}

}  // namespace

void SearchCommand(DorvaneState& state) {
  SaveShownScreen(state);
  PressButton(state, *ButtonOf(kSearchCommand));
  CalendarWell(state.draw, 63, 220, 573, 295, 7);
  ShowKeys(state);
  state.draw.TextAt("SEARCH", 290, 233, 15, 7);
  state.draw.TextAt("Enter All or Partial Word to Search for.", 159, 275, 14, 7);
  int buttons = 0, remembered_x = 0, remembered_y = 0;
  state.mouse.MouseRead(buttons, remembered_x, remembered_y);

  std::string text, key;
  int cursor = 0, mouse_x = 0, mouse_y = 0;
  EditField(state, text, 56, 94, 250, 0, cursor, 0, 0, 0, 259, key, mouse_x, mouse_y);
  state.mouse.MouseHide();
  const std::string word = Upper(TrimRight(text));
  if (!word.empty() && SearchFiles(state, word)) {
    PlayEffect(state.machine, state.sound, 2);
    ShowSearchLine(state, "Searching File : None Left! ");
    state.machine.sleepSeconds(2);
  }

  state.SearchState = 0;
  RestoreShownScreen(state);
  state.mouse.MouseReset();
  state.mouse.MouseLimits(43, 2, 594, 338);
  state.mouse.MouseMoveTo(remembered_x, remembered_y);
  Font16(state.machine);
}

}  // namespace zelvoria
