// Accept: the highlighted candidate becomes the active AUTOEXEC.BAT or
// CONFIG.SYS through three renames by the command interpreter, the old
// active file takes the candidate's name, and the computer restarts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "switcher/kivetra_run.h"

namespace zelvoria {

struct SwitchNames {
  std::string_view active;         // the active file in the first command
  std::string_view active_target;  // the active name the candidate takes
  std::string_view temporary;      // the old active file's name in between
  std::string_view tested;         // the temporary file's name as tested
  std::string_view taken_message;  // when the temporary file exists
};

const SwitchNames& SwitchNamesOf(SwitchKind kind);

// The message that stops a switch of `name` before anything is renamed, or
// "" when it may go ahead; `temporary_exists` is the test of the temporary
// file, which comes first.
std::string_view SwitchRefusal(std::string_view name, bool temporary_exists, SwitchKind kind);
// The refusal of a name that two host files answer to.
std::string TwoSpellingsMessage(std::string_view name);

// The three rename commands, in their order.
std::array<std::string, 3> SwitchCommands(SwitchKind kind, std::string_view name);

// Returns after a message when nothing was switched (every file as it was,
// P3.BAT kept); after a switch it ends with the restart.
void SwitchFiles(KivetraRun& run);

}  // namespace zelvoria
