// CpuType and CpuMhz: the processor class and its clock rate, measured by
// timing AAM instructions with channel 2 of the system timer.
#include <algorithm>

#include "toolkit/fonts_and_speed.h"

namespace zelvoria {

namespace {

constexpr uint16_t kTimerChannel2 = 0x42;
constexpr uint16_t kTimerControl = 0x43;
constexpr uint16_t kSpeakerControl = 0x61;
// Channel 2, low byte then high byte, mode 4 (one count down), binary.
constexpr uint8_t kChannel2OneShot = 0xB8;
constexpr uint8_t kChannel2Gate = 0x01;

constexpr int kTimedInstructions = 430;
// Cycles of one AAM by processor class 1-5.
constexpr int kAamCycles[5] = {83, 83, 16, 17, 15};
// The timer input, 1 193 180 Hz, in units of 10 Hz, so that the rating
// comes out in units of 1/100 000 MHz before rounding.
constexpr uint64_t kTimerTenHz = 119318;
constexpr uint64_t kRatingScale = 100000;

// When 430 instructions pass within one timer count, larger batches are
// timed until the count is this large, which settles the rating to a few
// tenths of a percent; the largest batch bounds the time it takes.
constexpr uint32_t kSteadyCounts = 256;
constexpr int kLargestBatch = 1 << 16;

int aamCycles(int cpu_class) {
  return kAamCycles[std::clamp(cpu_class, 1, 5) - 1];
}

uint16_t readChannel2(Machine& machine) {
  const uint8_t low = machine.inPort(kTimerChannel2);
  const uint8_t high = machine.inPort(kTimerChannel2);
  return static_cast<uint16_t>(low | (high << 8));
}

// Timer counts that `instructions` AAM instructions take. The timer's
// control value, channel 2's count and the speaker port are put back.
uint32_t timeAam(Machine& machine, int instructions) {
  const uint8_t saved_control = machine.inPort(kTimerControl);
  const uint16_t saved_count = readChannel2(machine);
  const uint8_t saved_speaker = machine.inPort(kSpeakerControl);

  machine.outPort(kTimerControl, kChannel2OneShot);
  machine.outPort(kSpeakerControl, static_cast<uint8_t>(saved_speaker | kChannel2Gate));
  machine.outPort(kTimerChannel2, 0);
  machine.outPort(kTimerChannel2, 0);
  machine.runAam(instructions);
  const uint16_t count = readChannel2(machine);

  machine.outPort(kTimerControl, saved_control);
  machine.outPort(kTimerChannel2, static_cast<uint8_t>(saved_count & 0xFF));
  machine.outPort(kTimerChannel2, static_cast<uint8_t>(saved_count >> 8));
  machine.outPort(kSpeakerControl, saved_speaker);
  return (65536u - count) % 65536u;
}

int ratingOf(int cpu_class, uint64_t instructions, uint32_t elapsed_counts) {
  if (elapsed_counts == 0) return 0;
  const uint64_t scaled =
      instructions * static_cast<uint64_t>(aamCycles(cpu_class)) * kTimerTenHz / elapsed_counts;
  const uint64_t whole = scaled / kRatingScale;
  const bool round_up = scaled % kRatingScale >= kRatingScale / 2;
  return static_cast<int>(whole + (round_up ? 1 : 0));
}

}  // namespace

int CpuType(Machine& machine) {
  return machine.cpuClass();
}

int MhzRating(int cpu_class, uint32_t elapsed_counts) {
  return ratingOf(cpu_class, kTimedInstructions, elapsed_counts);
}

int CpuMhz(Machine& machine, int cpu_class) {
  const uint32_t elapsed = timeAam(machine, kTimedInstructions);
  if (elapsed != 0) return MhzRating(cpu_class, elapsed);

  // Too fast to see: time doubling batches until the count means something.
  int batch = 2;
  uint32_t batch_elapsed = 0;
  for (; batch <= kLargestBatch; batch *= 2) {
    batch_elapsed = timeAam(machine, kTimedInstructions * batch);
    if (batch_elapsed >= kSteadyCounts) break;
  }
  batch = std::min(batch, kLargestBatch);
  // Still nothing at the largest batch: at least this fast.
  return ratingOf(cpu_class, static_cast<uint64_t>(kTimedInstructions) * batch,
                  std::max(batch_elapsed, 1u));
}

}  // namespace zelvoria
