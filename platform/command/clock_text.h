// The machine's date and time as DATE and TIME show and read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvoria {

struct DateParts {
  int month = 1, day = 1, year = 1980;
};
struct TimeParts {
  int hour = 0, minute = 0, second = 0;
};

// "MM-DD-YYYY" as "Thu 12-31-2026".
std::string DateWithWeekday(std::string_view date);
// "HH:MM:SS" (24-hour) as " 3:07:27.00p".
std::string TwelveHourTime(std::string_view time);
// What a user types: "12-31-93", "12/31/1993", "12.31.2026"; years 80-99
// are 19xx, 00-79 20xx; DOS's range 1980-2099 only.
std::optional<DateParts> ParseDate(std::string_view text);
// "15:07", "3:07:27.50p", "3p"; the hundredths are read and dropped.
std::optional<TimeParts> ParseTime(std::string_view text);

}  // namespace zelvoria
