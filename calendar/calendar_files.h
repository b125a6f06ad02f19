// The calendar's data files: names, record layouts and the reads and writes
// of start-up. Every file is a record file of fixed-length text records
// numbered from 1.
#pragma once

#include <string>
#include <string_view>

#include "calendar/dorvane_state.h"

namespace zelvoria {

// In CalendarDir.
inline constexpr std::string_view kIconFile = "RemrIcon.KVT";
inline constexpr std::string_view kQuoteFile = "quotes.kvt";
inline constexpr std::string_view kFootNoteFile = "Fnotes.kvt";
// In HomeDir.
inline constexpr std::string_view kAlarmFile = "AlrmRemd.KVT";
// The folder below HomeDir that holds the calendar's own files.
inline constexpr std::string_view kCalendarFolder = "CALENDAR";

// RemrIcon.KVT: key 8, style 2 and borders 1 (the last two only in record 1).
inline constexpr int kIconRecordLength = 11;
inline constexpr int kIconKeyWidth = 8;
inline constexpr int kIconStyleWidth = 2;
// AlrmRemd.KVT: time 5, date 10, message 50.
inline constexpr int kAlarmRecordLength = 65;
inline constexpr int kAlarmTimeWidth = 5;
inline constexpr int kAlarmDateWidth = 10;
inline constexpr int kAlarmMessageWidth = 50;
// quotes.kvt: one 38-character quote per record.
inline constexpr int kQuoteRecordLength = 38;
// Fnotes.kvt: 12 records of note 38 and mode 2 (the mode only in record 1).
inline constexpr int kFootNoteRecordLength = 40;
inline constexpr int kFootNoteWidth = 38;
inline constexpr int kFootNoteMonths = 12;

// Text without trailing spaces, and without spaces on either side.
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);
// A record field's number read the tolerant way, as a 16-bit integer.
int FieldNumber(std::string_view field);
// `text` cut or padded with spaces to `width`.
std::string Padded(std::string_view text, int width);

// Reads (or first creates) RemrIcon.KVT: record 1's style and borders with
// their defaults, and every record's key into IconKeys.
void LoadIconFile(DorvaneState& state);
// Every record of AlrmRemd.KVT into the alarm list.
void LoadAlarmList(DorvaneState& state);
// Opens quotes.kvt and Fnotes.kvt for the run, counts the quotes and gives
// an empty foot-note file its twelve records and mode "0".
void OpenBottomLineFiles(DorvaneState& state);
// Closes the two files kept open.
void CloseBottomLineFiles(DorvaneState& state);

// Record `number` of an open record file; blanks when it cannot be read.
std::string ReadRecordOr(DorvaneState& state, int handle, long number, int length);

}  // namespace zelvoria
