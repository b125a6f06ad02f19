// The alarms in AlrmRemd.KVT (HomeDir): time "HH:MM", date "MM-DD-YYYY" and
// a message of 50 characters per record. A rung alarm's record is freed to
// "25:00" / "99-99-9999" and taken again by the next new alarm; records are
// never removed.
#pragma once

#include <string>
#include <string_view>

#include "calendar/dorvane_state.h"

namespace zelvoria {

inline constexpr std::string_view kFreeAlarmTime = "25:00";
inline constexpr std::string_view kFreeAlarmDate = "99-99-9999";
inline constexpr std::string_view kNoMessage = "No Message!";

// True when date `a` (MM-DD-YYYY) lies before `b`: year, then month, then
// day, each read as a number.
bool DateBefore(std::string_view a, std::string_view b);
// "H:MM", "HH:M" and "HH:" as the clock writes them: "0H:MM", "HH:0M",
// "HH:00". Other texts are kept as they are.
std::string TwoDigitTime(std::string_view time);
// The time of an alarm typed as an hour and a minute text.
std::string AlarmTime(std::string_view hour, std::string_view minute);
// Due: a date before today, or today with a time at or before now (HH:MM),
// compared as texts of two-digit hours and minutes.
bool AlarmDue(std::string_view time, std::string_view date, std::string_view today,
              std::string_view now_hhmm);

// Stores a new alarm in the first free record, or as a new last record, and
// reads the alarm list again. 0 or the DOS error of a refused write.
int StoreAlarm(DorvaneState& state, std::string_view time, std::string_view date,
               std::string_view message);
// Frees record `number` (from 1). 0 or the DOS error.
int FreeAlarm(DorvaneState& state, long number);

}  // namespace zelvoria
