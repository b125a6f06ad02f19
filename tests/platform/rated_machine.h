// A machine of a chosen processor rating that tells how long a busy loop
// lasts, in machine seconds: for the tests that hold the programs' pause
// counts against the ratings a user may choose.
#pragma once

#include "platform/headless/headless_host.h"
#include "platform/machine.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria::testing {

class RatedMachine {
 public:
  explicit RatedMachine(int mhz) : machine_(host_, configOf(drive_, mhz)) {}

  double busyWaitSeconds(long steps) {
    const double start = host_.now();
    machine_.busyWait(steps);
    return host_.now() - start;
  }

 private:
  static MachineConfig configOf(const TestDrive& drive, int mhz) {
    MachineConfig config;
    config.drive_c = drive.root();
    config.mhz = mhz;
    return config;
  }

  TestDrive drive_;
  HeadlessHost host_;
  Machine machine_;
};

}  // namespace zelvoria::testing
