// The reminder screen of one day: fifteen lines edited one at a time, and
// the Esc, Alarm, Remind and Del buttons. Opened from the month view for a
// day of the shown month, or by the search for a day it found.
#pragma once

#include <string>

#include "calendar/dorvane_state.h"

namespace zelvoria {

struct ReminderVisit {
  int day = 1;            // of ShownMonth / ShownYear
  std::string file_name;  // RMR?????.??? in CalendarDir
  // Set for a search hit: lines holding it (upper case) show yellow, the
  // third button reads "Repeat" and SearchState decides what happens next.
  std::string search_word;
  bool searchHit() const { return !search_word.empty(); }
};

// From the clearing of the main panel on: the search enters here with
// SearchState 1. Leaves SearchState 2 when the search is to stop.
void ShowReminderScreen(DorvaneState& state, const ReminderVisit& visit);

// The date panel's text: "February  14, 1994".
std::string ReminderDateText(const std::string& month_name, int day, int year);

}  // namespace zelvoria
