#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"
#include "platform/timer_chip.h"

namespace zelvoria {
namespace {

// Programs channel 2 as a processor-speed measurement does and reads the
// elapsed count back.
uint16_t measure(TimerChip& chip, uint32_t counts) {
  chip.writePort(0x61, static_cast<uint8_t>(chip.readPort(0x61) | 1));
  chip.writePort(0x43, 0xB8);
  chip.writePort(0x42, 0);
  chip.writePort(0x42, 0);
  chip.advance(counts);
  const uint8_t low = chip.readPort(0x42);
  const uint8_t high = chip.readPort(0x42);
  return static_cast<uint16_t>(65536 - (low | (high << 8)));
}

TEST(TimerChip, ElapsedCountFollowsTheWorkDone) {
  TimerChip chip;
  EXPECT_EQ(measure(chip, 264), 264);
  EXPECT_EQ(measure(chip, 8927), 8927);  // a reload restarts the count
}

TEST(TimerChip, ClosedGateStopsTheCount) {
  TimerChip chip;
  measure(chip, 0);
  chip.writePort(0x61, 0);
  chip.advance(500);
  const uint8_t low = chip.readPort(0x42);
  const uint8_t high = chip.readPort(0x42);
  EXPECT_EQ(low | (high << 8), 0);  // still the loaded 0 (65536)
}

TEST(Random, UniformInUnitIntervalAndRepeatable) {
  Random a, b;
  a.seed(12345.5);
  b.seed(12345.5);
  std::set<int> buckets;
  for (int i = 0; i < 2000; ++i) {
    const double x = a.next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    ASSERT_EQ(x, b.next());
    buckets.insert(static_cast<int>(x * 8));
  }
  EXPECT_EQ(buckets.size(), 8u);  // every eighth of the interval is reached
}

TEST(Random, DifferentSeedsGiveDifferentSequences) {
  Random a, b;
  a.seed(100.0);
  b.seed(100.0549);  // one clock tick later
  int same = 0;
  for (int i = 0; i < 20; ++i) same += a.next() == b.next();
  EXPECT_LT(same, 3);
}

}  // namespace
}  // namespace zelvoria
