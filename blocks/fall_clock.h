// The fall deadline on the seconds-since-midnight clock. The clock wraps to
// 0 at midnight, so a deadline is compared by the signed distance around the
// day: a deadline set just before midnight comes due just after it instead
// of holding the piece in the air for a day.
#pragma once

namespace zelvoria {

// The clock counts BIOS ticks of 65536 / 1193180 s and wraps after
// 1573040 of them (0x1800B0), 2 ms before 86400 s.
inline constexpr double kClockDaySeconds = 1573040.0 * 65536.0 / 1193180.0;

// Seconds between two falls at a level: 1 / (level + 1).
double FallIntervalSeconds(int level);

// Seconds from `now_s` until `deadline_s`, negative once it has passed;
// taken around midnight when that is the shorter way (within half a day).
double SecondsUntil(double deadline_s, double now_s);

// The clock is no longer earlier than the deadline.
bool DeadlineReached(double deadline_s, double now_s);

}  // namespace zelvoria
