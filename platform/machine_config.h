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

// The processor ratings a user may choose. The programs size their short
// pauses as busy-loop counts looked up by the measured rating; at these
// ratings a pause lasts about what it does at 33 MHz (within a factor of
// two). Above 40 MHz the count tables jump, making pauses many times longer
// (a spin of the slot machine took 16.8 s at 52 MHz against 0.95 s at 33);
// below 17 MHz a fixed count runs over twice as long while the tables'
// counts fall short.
inline constexpr int kMinUserMhz = 17;
inline constexpr int kMaxUserMhz = 40;
inline constexpr const char* kUserMhzRange =
    "expected a whole number 17-40 (at other ratings the programs' short pauses last far longer "
    "or shorter than at 33 MHz)";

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
