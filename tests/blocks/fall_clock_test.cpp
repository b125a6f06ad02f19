#include <gtest/gtest.h>

#include "blocks/fall_clock.h"

namespace zelvoria {
namespace {

TEST(FallClockTest, IntervalPerLevel) {
  EXPECT_DOUBLE_EQ(FallIntervalSeconds(0), 1.0);
  EXPECT_DOUBLE_EQ(FallIntervalSeconds(1), 0.5);
  EXPECT_DOUBLE_EQ(FallIntervalSeconds(9), 0.1);
}

TEST(FallClockTest, DeadlineComparison) {
  const double day = kClockDaySeconds;  // 86399.998 s
  struct Case {
    double deadline_s;
    double now_s;
    bool reached;
  };
  const Case cases[] = {
      {100.5, 100.0, false},
      {100.5, 100.5, true},  // the clock is no longer earlier
      {100.5, 100.6, true},
      // A drop sets the deadline a second in the past, also just after midnight.
      {-0.7, 0.3, true},
      // Set 0.1 s before the wrap with a second to go, the clock wrapped to
      // 0.05: still 0.85 s to go, then due.
      {day - 0.1 + 1, 0.05, false},
      {day - 0.1 + 1, 0.95, true},
      // The same deadline kept within the day.
      {0.9, day - 0.05, false},
      {0.9, 0.9, true},
      // Reached before the wrap, read again after it.
      {day - 0.4, 0.2, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeadlineReached(c.deadline_s, c.now_s), c.reached)
        << "deadline " << c.deadline_s << " now " << c.now_s;
  }
}

TEST(FallClockTest, SecondsUntilAcrossMidnight) {
  EXPECT_NEAR(kClockDaySeconds, 86399.9979, 1e-4);
  EXPECT_NEAR(SecondsUntil(kClockDaySeconds + 0.9, 0.05), 0.85, 1e-6);
  EXPECT_NEAR(SecondsUntil(0.9, kClockDaySeconds - 0.05), 0.95, 1e-6);
  EXPECT_NEAR(SecondsUntil(10.0, 12.0), -2.0, 1e-9);
}

}  // namespace
}  // namespace zelvoria
