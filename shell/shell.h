// The shell: the program that makes the suite one machine. It boots as DOS
// does (C:\CONFIG.SYS read, C:\AUTOEXEC.BAT run line by line through the
// machine's command interpreter), then shows the start menu; it starts the
// programs, runs the switcher's edit batch file P6.BAT and starts the
// switcher again, and after a restart shows a warm-restart screen and boots
// again. The command interpreter starts only programs of the machine: those
// of the suite, SHELL (the menu) and EDIT.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command/program_starter.h"
#include "platform/machine.h"
#include "shell/suite_programs.h"
#include "toolkit/mouse_services.h"
#include "toolkit/planar_drawing.h"

namespace zelvoria {

inline constexpr std::string_view kShellName = "shell";
inline constexpr std::string_view kAutoexecFile = "C:\\AUTOEXEC.BAT";
inline constexpr std::string_view kConfigFile = "C:\\CONFIG.SYS";
inline constexpr std::string_view kEditBatchFile = "P6.BAT";
inline constexpr std::string_view kPressAKey = "Press any key to continue . . .";
// The menu's own entry and command word for the DOS prompt.
inline constexpr std::string_view kPromptName = "command";
inline constexpr std::string_view kBootSkipped = "F5 held: C:\\AUTOEXEC.BAT is bypassed.";

// Boots, runs the menu until Esc, then ends the program (machine.end()).
[[noreturn]] void RunShell(Machine& machine, const ShellPrograms& programs);
// The DOS prompt alone, without boot or menu (for hosts that start one
// program at a time): it starts the suite's programs and EDIT as from the
// menu; EXIT ends the program (machine.end()).
[[noreturn]] void RunPromptOnly(Machine& machine, const ShellPrograms& programs);

class Shell final : public ProgramStarter {
 public:
  Shell(Machine& machine, const ShellPrograms& programs);
  ~Shell() override;
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // CONFIG.SYS read, AUTOEXEC.BAT run from the root, then back to the
  // shell's own folder. A key is asked for when the boot left text on the screen.
  void boot();
  // The warm-restart screen in text mode, after which boot() follows.
  void warmRestartScreen();
  // The menu until Esc or its button.
  void menu();
  // The DOS prompt until EXIT, then an empty text screen.
  int runPrompt();

  // Runs a program of the suite (with the edit hand-off where it applies);
  // nothing when `name` is not one.
  std::optional<int> startSuiteProgram(const std::string& name);
  // ProgramStarter: the suite's programs, SHELL, COMMAND (the prompt) and
  // EDIT, any case, with or without .COM or .EXE.
  std::optional<int> startProgram(std::string_view name, std::string_view arguments) override;

  // The folder the shell started in, where its programs start: "C:\" or "C:\GAMES".
  const std::string& homeFolder() const { return home_; }

 private:
  // One run of a program; nothing when it is not on this machine.
  std::optional<int> runOnce(const std::string& name);
  // The edit batch file in `folder`, if the program left one: run it,
  // remove it, back to `folder`. True when there was one.
  bool runEditBatch(const std::string& folder);
  // Text mode, an empty screen, the cursor at the top left.
  void textScreen();
  // "Press any key" when the screen holds output since the last textScreen().
  void pauseIfShown();
  const SuiteProgram* find(const std::string& lower_name) const;
  void chooseAndRun(int index);
  // True (and the key taken) when F5 is the waiting key.
  bool takeSkipKey();

  Machine& machine_;
  const ShellPrograms& programs_;
  std::vector<SuiteProgram> entries_;  // the menu: the programs, then the prompt
  bool skip_boot_ = false;             // F5 was pressed on the warm-restart screen
  PlanarDrawing draw_;
  MouseServices mouse_;
  std::string home_;
  int chosen_ = 0;
};

}  // namespace zelvoria
