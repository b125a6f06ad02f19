/*
 * Checks calendar days and converts them to and from the texts and numbers that name them. Day
 * arithmetic goes through DayNumber and DayFromNumber, which undo each other, so month and year
 * ends need no cases of their own. Parsing rests on Digits for the characters and on IsRealDay for
 * the date.
 */
#include "bridge/calendar_day.h"

#include <cctype>
#include <cstdio>

#include "calendar/month_view.h"

namespace zelvoria {
namespace {

bool Digits(const std::string& text, std::size_t at, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// `month` must be 1 to 12, as it indexes the table; IsRealDay tests it first and relies on && to
// stop there.
int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool IsRealDay(const CalendarDay& day) {
  return day.month >= 1 && day.month <= 12 && day.day >= 1 &&
         day.day <= DaysIn(day.year, day.month);
}

bool InCalendarYears(const CalendarDay& day) {
  return day.year >= kFirstCalendarYear && day.year <= kLastCalendarYear;
}

std::string DateText(const CalendarDay& day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", day.month, day.day, day.year);
  return text;
}

// On false, `day` may already be overwritten: "02-30-1994" fills all three fields before IsRealDay
// refuses it.
bool ParseDateText(const std::string& text, CalendarDay& day) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
  return Digits(text, 0, 2, day.month) && Digits(text, 3, 2, day.day) &&
         Digits(text, 6, 4, day.year) && IsRealDay(day);
}

std::string CompactDate(const CalendarDay& day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", day.year, day.month, day.day);
  return text;
}

CalendarDay NextDay(const CalendarDay& day) {
  return DayFromNumber(DayNumber(day) + 1);
}

// Civil-calendar day numbers after H. Hinnant's days_from_civil.
long DayNumber(const CalendarDay& day) {
  // Years are counted from March, which puts the leap day last. For 1 January 1970, y is 1969, era
  // 4, yoe 369, mp 10, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
  const long y = day.year - (day.month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long mp = (day.month + 9) % 12;
  // (153 * mp + 2) / 5 is the number of days before month mp, with March as 0: 31 for April, 61
  // for May.
  const long doy = (153 * mp + 2) / 5 + day.day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CalendarDay DayFromNumber(long number) {
  const long z = number + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  // The divisions take out the leap days gathered so far in the 400-year era; without them, the
  // last days of some years would fall into the next.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  CalendarDay day;
  day.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  day.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  day.year = static_cast<int>(yoe + era * 400 + (day.month <= 2 ? 1 : 0));
  return day;
}

std::vector<CalendarDay> DaysOfIconKey(const std::string& key) {
  std::vector<CalendarDay> days;
  if (key.size() < 6 || key.size() > 8) return days;
  for (char c : key) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return days;
  }
  const std::string month_day = key.substr(0, key.size() - 4);
  const int year = std::stoi(key.substr(key.size() - 4));
  // Tries the month with one digit, then with two. "1211994" splits "121" into 1 and 21, then 12
  // and 1, giving 21 January and 1 December.
  for (std::size_t split = 1; split < month_day.size() && split <= 2; ++split) {
    const std::string month = month_day.substr(0, split);
    const std::string day = month_day.substr(split);
    // Keys carry no leading zeros, so a part starting with 0 is a wrong split, as is a day of
    // three digits.
    if (month[0] == '0' || day[0] == '0' || day.size() > 2) continue;
    const CalendarDay candidate{year, std::stoi(month), std::stoi(day)};
    if (IsRealDay(candidate) && DayKey(candidate.month, candidate.day, candidate.year) == key) {
      days.push_back(candidate);
    }
  }
  return days;
}

}  // namespace zelvoria
