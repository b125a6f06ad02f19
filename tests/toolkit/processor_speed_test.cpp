// CpuType, CpuMhz and the rating formula: known timer counts, the machine's
// own processor at several ratings, and the timer state left behind.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/headless/headless_host.h"
#include "platform/machine.h"
#include "toolkit/fonts_and_speed.h"

namespace zelvoria {
namespace {

TEST(MhzRating, KnownCountsGiveTheseRatings) {
  struct Case {
    int cpu_class;
    uint32_t elapsed;
    int rating;
  };
  for (const Case c : {
           Case{3, 684, 12},   // 80286 at 12 MHz
           Case{4, 264, 33},   // 80386 at 33 MHz
           Case{1, 8927, 5},   // 8088 at 4.77 MHz rounds up
           Case{3, 656, 13},   // 12.51: rounds up
           Case{3, 657, 12},   // 12.49: rounds down
           Case{1, 12167, 4},  // exactly 3.5: rounds up
           Case{1, 1, 42585},  // 430 * 83 * 119318 does not fit in 32 bits
           Case{2, 8927, 5},   // the 80186 costs as many cycles as the 8088
           Case{5, 77, 100},   // 80486 at 100 MHz
           Case{5, 65535, 0},  // slower than half a MHz
           Case{4, 0, 0},      // nothing elapsed: no rating, no division
       }) {
    EXPECT_EQ(MhzRating(c.cpu_class, c.elapsed), c.rating)
        << "class " << c.cpu_class << ", " << c.elapsed << " counts";
  }
}

class MachineProcessor : public ::testing::Test {
 protected:
  static MachineConfig configOf(int cpu_class, int mhz) {
    MachineConfig config;
    config.cpu_class = cpu_class;
    config.mhz = mhz;
    return config;
  }
  HeadlessHost host_;
};

TEST_F(MachineProcessor, CpuTypeAndCpuMhzReportTheMachinesProcessor) {
  struct Case {
    int cpu_class, mhz;
  };
  for (const Case c : {Case{1, 5}, Case{2, 8}, Case{3, 12}, Case{3, 16}, Case{4, 25}, Case{4, 33},
                       Case{4, 40}, Case{5, 50}, Case{5, 66}, Case{5, 100}}) {
    Machine machine(host_, configOf(c.cpu_class, c.mhz));
    const int cpu_class = CpuType(machine);
    EXPECT_EQ(cpu_class, c.cpu_class);
    EXPECT_EQ(CpuMhz(machine, cpu_class), c.mhz) << "class " << c.cpu_class;
  }
}

// Far too fast for 430 instructions to take one timer count: a rating close
// to the real one still comes out.
TEST_F(MachineProcessor, CpuMhzOfAProcessorTooFastToTimeStillGivesARating) {
  for (const int mhz : {20000, 100000, 1000000}) {
    Machine machine(host_, configOf(4, mhz));
    const int rating = CpuMhz(machine, CpuType(machine));
    EXPECT_NEAR(rating, mhz, mhz / 100) << mhz << " MHz";
  }
}

TEST_F(MachineProcessor, CpuMhzPutsTheTimerBackAsItFoundIt) {
  Machine machine(host_, configOf(4, 33));
  machine.outPort(0x43, 0xB6);  // channel 2, square wave, as a tone leaves it
  machine.outPort(0x42, 0x34);
  machine.outPort(0x42, 0x12);
  machine.outPort(0x61, 0x4C);  // gate closed: the count stands still
  ASSERT_EQ(CpuMhz(machine, 4), 33);
  EXPECT_EQ(machine.inPort(0x43), 0xB6);
  EXPECT_EQ(machine.inPort(0x61), 0x4C);
  const uint8_t low = machine.inPort(0x42);
  const uint8_t high = machine.inPort(0x42);
  EXPECT_EQ(low | (high << 8), 0x1234);
}

}  // namespace
}  // namespace zelvoria
