#include "apps/programs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <utility>

#include "apps/suite_data.h"
#include "apps/testcard/testcard.h"
#include "blocks/stackrum.h"
#include "calendar/dorvane.h"
#include "platform/machine.h"
#include "shell/shell.h"
#include "slots/corrazo.h"
#include "switcher/kivetra.h"

namespace zelvoria {
namespace {

constexpr std::string_view kSlotBackground = "corrazo.kvt";

// The slot machine ends at once, without a word, when its background picture
// can be neither read in its start-up folder nor copied there from the
// suite's data: say so before it starts instead.
void RequireSlotBackground(Machine& machine, const SuitePictureReader& pictures,
                           const std::filesystem::path& data) {
  Dos& dos = machine.dos();
  const DosResult<int> existing = dos.openHandle(kSlotBackground, 0);
  if (existing.ok()) {
    dos.close(existing.value);
    return;
  }
  if (pictures && pictures(kSlotBackground)) return;
  const std::string where =
      data.empty() ? "there is no share/zelvoria beside the program's folder"
                   : "the suite's data folder " + (data / "slots").string() + " lacks it";
  throw ProgramCannotStart("corrazo cannot start: its picture " + std::string(kSlotBackground) +
                           " is not in C:\\" + dos.currentDir() + " and " + where);
}

}  // namespace

const std::vector<SuiteProgram>& suitePrograms() {
  static const std::vector<SuiteProgram> programs = {
      {"dorvane", "Dorvane", "Desk calendar: reminders, alarms, quotes and a clock"},
      {"stackrum", "Stackrum", "Falling blocks: ten levels, music and a top-ten table"},
      {"corrazo", "Corrazo", "Slot machine: fruit reels, payouts and a high score"},
      {"kivetra", "Kivetra", "Start-up files: switch AUTOEXEC.BAT and CONFIG.SYS", true},
  };
  return programs;
}

namespace {

// The suite's programs as the menu and the prompt start them.
ShellPrograms ShellProgramsOf(Machine& machine) {
  return {suitePrograms(), [&machine](const std::string& program) {
            try {
              return runProgram(program, machine);
            } catch (const ProgramCannotStart&) {
              return 1;  // as the program would have: the menu goes on
            }
          }};
}

}  // namespace

int runProgram(const std::string& name, Machine& machine) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "testcard") {
    RunTestCard(machine);
    return 0;
  }
  if (lower == "stackrum") {
    RunStackrum(machine);
    return 0;
  }
  if (lower == "corrazo") {
    const std::filesystem::path data = SuiteDataFolder();
    SuitePictureReader pictures;
    if (!data.empty()) {
      pictures = [folder = data / "slots"](std::string_view file) {
        return ReadSuiteFile(folder, file, kLargestSuitePicture);
      };
    }
    RequireSlotBackground(machine, pictures, data);
    RunCorrazo(machine, std::move(pictures));
    return 0;
  }
  if (lower == "shell") {
    RunShell(machine, ShellProgramsOf(machine));
    return 0;
  }
  // The DOS prompt alone, as the menu's Prompt entry runs it.
  if (lower == "command") {
    RunPromptOnly(machine, ShellProgramsOf(machine));
    return 0;
  }
  if (lower == "kivetra") {
    RunKivetra(machine);
    return 0;
  }
  if (lower == "dorvane") {
    RunDorvane(machine);
    return 0;
  }
  return -1;
}

}  // namespace zelvoria
