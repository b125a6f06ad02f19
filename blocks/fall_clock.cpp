#include "blocks/fall_clock.h"

#include <cmath>

namespace zelvoria {

double FallIntervalSeconds(int level) {
  return 1.0 / (level + 1);
}

double SecondsUntil(double deadline_s, double now_s) {
  double d = std::fmod(deadline_s - now_s, kClockDaySeconds);
  if (d >= kClockDaySeconds / 2) d -= kClockDaySeconds;
  if (d < -kClockDaySeconds / 2) d += kClockDaySeconds;
  return d;
}

bool DeadlineReached(double deadline_s, double now_s) {
  return SecondsUntil(deadline_s, now_s) <= 0;
}

}  // namespace zelvoria
