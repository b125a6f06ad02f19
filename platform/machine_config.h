// What the machine is made of, chosen before a program starts: the host
// folder behind drive C:, the start-up folder, where the clock starts, the
// processor rating and whether a mouse driver is loaded.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zelvoria {

class HostFileSystem;

struct MachineConfig {
  std::filesystem::path drive_c;                          // host folder that is drive C:
  std::string start_dir = "C:\\";                         // DOS start-up folder
  int start_month = 1, start_day = 1, start_year = 1993;  // clock start date
  double start_seconds = 0.0;                             // clock start, seconds since midnight
  int mhz = 33;                                           // processor rating the machine reports
  int cpu_class = 4;                                      // 80386
  bool mouse = true;                                      // a mouse driver is loaded
  // The host files behind drive C:; empty for the host's own. Tests put a
  // failing disk here (a write-protected medium, a file that cannot be read).
  std::function<std::unique_ptr<HostFileSystem>()> drive_c_files;
};

}  // namespace zelvoria
