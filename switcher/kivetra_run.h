// Everything the switcher keeps for one run of the program: the machine and
// the toolkit objects it works through, the values taken at start-up, the
// candidate list and the list window.
#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"
#include "toolkit/dos_file_services.h"
#include "toolkit/mouse_services.h"
#include "toolkit/planar_drawing.h"

namespace zelvoria {

// Which start-up file is switched.
enum class SwitchKind { kConfig = 0, kAutoexec = 1 };

inline constexpr std::string_view kDeletedEntry = "Deleted";

// The candidate list and the list window over it.
struct CandidateList {
  std::vector<std::string> names;  // Candidates(1..Count) at names[0..Count-1]
  int top = 1;                     // index of the first visible name
  int selected = 1;                // index of the highlighted name, from 1
  int bar_y = 166;                 // y of the highlighted line

  int count() const { return static_cast<int>(names.size()); }
  // Candidates(i) for i from 1; "" outside the list.
  std::string at(int i) const {
    return i >= 1 && i <= count() ? names[static_cast<std::size_t>(i - 1)] : std::string{};
  }
};

struct KivetraRun {
  explicit KivetraRun(Machine& m) : machine(m), draw(m), mouse(m), files(m) {}

  Machine& machine;
  PlanarDrawing draw;
  MouseServices mouse;
  DosFileServices files;

  long delay_count = 0;
  std::string home_drive;      // "C:"
  std::string home_folder;     // without drive and leading backslash; "" at the root
  std::string home_path;       // "C:\" + home_folder
  std::string return_command;  // "CD\" + home_folder
  int sound_off = 0;
  std::string editor_name = "EDIT";

  SwitchKind kind = SwitchKind::kAutoexec;
  CandidateList list;
  int mouse_x = 0;  // where the pointer is put back before each wait
  int mouse_y = 0;
};

}  // namespace zelvoria
