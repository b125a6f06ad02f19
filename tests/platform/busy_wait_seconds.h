// How long a busy loop of `steps` steps lasts, in machine seconds, on a
// machine of processor rating `mhz`: for the tests that hold the programs'
// pause counts against the ratings a user may choose.
#pragma once

#include "platform/headless/headless_host.h"
#include "platform/machine.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria::testing {

inline double BusyWaitSeconds(int mhz, long steps) {
  TestDrive drive;
  HeadlessHost host;
  MachineConfig config;
  config.drive_c = drive.root();
  config.mhz = mhz;
  Machine machine(host, config);
  const double start = host.now();
  machine.busyWait(steps);
  return host.now() - start;
}

}  // namespace zelvoria::testing
