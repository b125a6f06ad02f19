// The reminder file of a day in CalendarDir: "RMR" + month and day with two
// digits + the year's first digit + "." + its last three digits
// (RMR02141.994 for 14 February 1994), 16 records of 67 bytes. Records 1-15
// are the lines shown, record 16 stays blank.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calendar/record_file.h"

namespace zelvoria {

inline constexpr std::string_view kReminderPattern = "RMR?????.???";
inline constexpr int kReminderRecordLength = 67;
inline constexpr int kReminderRecords = 16;
inline constexpr int kReminderLines = 15;

std::string ReminderFileName(int month, int day, int year);
// The day a reminder file belongs to, from characters 4-5 (month), 6-7
// (day) and 8 and 10-12 (year). False for a name of another shape.
bool ReminderFileDay(std::string_view name, int& month, int& day, int& year);

using ReminderLines = std::array<std::string, kReminderLines>;

// The open reminder file of the day on the screen.
class ReminderFile {
 public:
  // Opens (or creates) the file; one without records is given 16 blank ones.
  ReminderFile(Dos& dos, const std::string& full_name);

  bool open() const { return file_.open(); }
  // Lines 1-15 as stored, trailing spaces kept.
  ReminderLines readLines() const;
  // Line `line` (1-15); 0 or the DOS error of a write the drive refused.
  int storeLine(int line, std::string_view text);
  // True when the whole file is blanks: the 16 records and any beyond them
  // (false for a file that did not open or could not be read).
  bool allBlank() const;
  void close() { file_.close(); }

 private:
  CalendarRecordFile file_;
};

}  // namespace zelvoria
