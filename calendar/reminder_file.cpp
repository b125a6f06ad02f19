#include "calendar/reminder_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace zelvoria {

std::string ReminderFileName(int month, int day, int year) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d%02d%04d", month, day, year);
  const std::string text(digits);
  return "RMR" + text.substr(0, 5) + "." + text.substr(5, 3);
}

bool ReminderFileDay(std::string_view name, int& month, int& day, int& year) {
  if (name.size() != 12 || name[8] != '.') return false;
  const std::string digits = std::string(name.substr(3, 5)) + std::string(name.substr(9, 3));
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  month = std::stoi(digits.substr(0, 2));
  day = std::stoi(digits.substr(2, 2));
  year = std::stoi(digits.substr(4, 4));
  return true;
}

ReminderFile::ReminderFile(Dos& dos, const std::string& full_name)
    : file_(dos, full_name, kReminderRecordLength) {
  // Writing the last record fills the file with blanks up to it in one
  // write, so the file is either made whole or left empty.
  if (file_.open() && file_.count() == 0) file_.write(kReminderRecords, "");
}

ReminderLines ReminderFile::readLines() const {
  ReminderLines lines;
  for (int n = 1; n <= kReminderLines; ++n) lines[n - 1] = file_.read(n);
  return lines;
}

int ReminderFile::storeLine(int line, std::string_view text) {
  return file_.write(line, text);
}

bool ReminderFile::allBlank() const {
  // Every byte of the file counts, also records past the 16 the calendar
  // writes and a last record cut short: the file goes only when nothing is
  // lost with it.
  const long records = std::max<long>(kReminderRecords, file_.count() + 1);
  std::string record;
  for (long n = 1; n <= records; ++n) {
    if (!file_.tryRead(n, record)) return false;
    if (record.find_first_not_of(' ') != std::string::npos) return false;
  }
  return true;
}

}  // namespace zelvoria
