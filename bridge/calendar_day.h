// A day of the calendar and the ways the calendar's files name one.
#pragma once

#include <compare>
#include <string>
#include <vector>

namespace zelvoria {

// The years the calendar's files and this bridge take.
inline constexpr int kFirstCalendarYear = 1900;
inline constexpr int kLastCalendarYear = 2099;

struct CalendarDay {
  int year = 0;
  int month = 0;
  int day = 0;
  auto operator<=>(const CalendarDay&) const = default;
};

bool IsRealDay(const CalendarDay& day);
bool InCalendarYears(const CalendarDay& day);
// "MM-DD-YYYY", as the alarm file and the machine's clock write a date.
std::string DateText(const CalendarDay& day);
// Reads "MM-DD-YYYY" strictly (two, two and four digits, a real day).
bool ParseDateText(const std::string& text, CalendarDay& day);
// "YYYYMMDD", for iCalendar values and UIDs.
std::string CompactDate(const CalendarDay& day);
CalendarDay NextDay(const CalendarDay& day);
// Days since 1 January 1970 and back.
long DayNumber(const CalendarDay& day);
CalendarDay DayFromNumber(long number);

// Every day whose icon key (month, day and year without leading zeros) is
// `key`: the key of 11 January 1994 is also that of 1 November 1994.
std::vector<CalendarDay> DaysOfIconKey(const std::string& key);

}  // namespace zelvoria
