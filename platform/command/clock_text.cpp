/*
 * Turns the machine's plain date and time strings into the form shown to the user, and parses what
 * the user types back into checked numbers. Both directions split the text with Numbers and then
 * look at how many parts came out. The functions that show a value return text they can't read
 * unchanged, while the parsers return nothing. No state is kept between calls.
 */
#include "platform/command/clock_text.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace zelvoria {

namespace {

bool Leap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table; ParseDate tests it before calling.
int DaysIn(int m, int y) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && Leap(y) ? 29 : kDays[m - 1];
}

// Day of the week, 0 for Sunday (Zeller's rule for the Gregorian calendar).
int Weekday(int m, int d, int y) {
  // The rule counts January and February as months 13 and 14 of the year before, which puts the
  // leap day at the end of the year.
  if (m < 3) {
    m += 12;
    --y;
  }
  const int k = y % 100, j = y / 100;
  // For 12-31-2026: 31 + 33 + 26 + 6 + 5 + 100 = 201, which leaves 5, and the next line turns that
  // into 4, Thursday.
  const int h = (d + 13 * (m + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7;  // 0 = Saturday
  return (h + 6) % 7;
}

// Numbers of `text` split at any of `separators`; nothing when a part is
// not a number.
std::optional<std::vector<int>> Numbers(std::string_view text, std::string_view separators) {
  std::vector<int> out;
  std::size_t i = 0;
  // The "<=" lets an empty last part be seen, so "12-" is refused, as is empty text.
  while (i <= text.size()) {
    std::size_t end = text.find_first_of(separators, i);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(i, end - i);
    // Four digits at most, so the value stays within 9999 and can't overflow.
    if (part.empty() || part.size() > 4) return std::nullopt;
    int value = 0;
    for (char c : part) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      value = value * 10 + (c - '0');
    }
    out.push_back(value);
    i = end + 1;
  }
  return out;
}

}  // namespace

std::string DateWithWeekday(std::string_view date) {
  static constexpr const char* kNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::optional<std::vector<int>> n = Numbers(date, "-");
  if (!n || n->size() != 3 || (*n)[0] < 1 || (*n)[0] > 12) return std::string(date);
  return std::string(kNames[Weekday((*n)[0], (*n)[1], (*n)[2])]) + " " + std::string(date);
}

std::string TwelveHourTime(std::string_view time) {
  std::optional<std::vector<int>> n = Numbers(time, ":");
  if (!n || n->size() != 3) return std::string(time);
  const int h = (*n)[0];
  // Hours 0 and 12 both show as 12, and 15 shows as 3.
  const int shown = h % 12 == 0 ? 12 : h % 12;
  char text[24];
  std::snprintf(text, sizeof text, "%2d:%02d:%02d.00%c", shown, (*n)[1], (*n)[2],
                h < 12 ? 'a' : 'p');
  return text;
}

std::optional<DateParts> ParseDate(std::string_view text) {
  std::optional<std::vector<int>> n = Numbers(text, "-/.");
  if (!n || n->size() != 3) return std::nullopt;
  DateParts d{(*n)[0], (*n)[1], (*n)[2]};
  if (d.year < 100) d.year += d.year >= 80 ? 1900 : 2000;
  // The month is tested before DaysIn is reached, and the year is already widened, so February 29
  // is judged by the full year.
  if (d.year < 1980 || d.year > 2099 || d.month < 1 || d.month > 12 || d.day < 1 ||
      d.day > DaysIn(d.month, d.year)) {
    return std::nullopt;
  }
  return d;
}

std::optional<TimeParts> ParseTime(std::string_view text) {
  int half = 0;  // 1 for a.m., 2 for p.m.
  if (!text.empty()) {
    const char last = static_cast<char>(std::tolower(static_cast<unsigned char>(text.back())));
    if (last == 'a' || last == 'p') {
      half = last == 'a' ? 1 : 2;
      text.remove_suffix(1);
    }
  }
  const std::size_t dot = text.find('.');
  std::string_view hundredths;
  if (dot != std::string_view::npos) {
    hundredths = text.substr(dot + 1);
    text = text.substr(0, dot);
    // The digits are checked and then dropped, as TimeParts has no field for them.
    if (!Numbers(hundredths, ":") || hundredths.size() > 2) return std::nullopt;
  }
  std::optional<std::vector<int>> n = Numbers(text, ":");
  if (!n || n->empty() || n->size() > 3) return std::nullopt;
  TimeParts t;
  t.hour = (*n)[0];
  if (n->size() > 1) t.minute = (*n)[1];
  if (n->size() > 2) t.second = (*n)[2];
  if (half != 0) {
    if (t.hour < 1 || t.hour > 12) return std::nullopt;
    // 12a gives 0, 12p gives 12 and 3p gives 15.
    t.hour = t.hour % 12 + (half == 2 ? 12 : 0);
  }
  if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
  return t;
}

}  // namespace zelvoria
