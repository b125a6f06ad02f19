/*
 * Boots the machine, shows the menu and starts programs, both from the menu and for the command
 * interpreter, which calls back through `startProgram`. Both ways meet in `startSuiteProgram`,
 * which repeats `runOnce` and `runEditBatch` for as long as a program leaves a batch file.
 * Programs may end by throwing a `MachineStop`: `runOnce` turns an ordinary end or failure into a
 * status, while a restart travels up to `RunShell`, which boots again with the same `Shell`. Code
 * that prints relies on `textScreen` having put the cursor at the top left, since `pauseIfShown`
 * judges by its position.
 */
#include "shell/shell.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/command/command_interpreter.h"
#include "platform/command/text_console.h"
#include "platform/dos/dos.h"
#include "platform/machine_stop.h"
#include "platform/video/display.h"
#include "shell/dos_prompt.h"
#include "shell/menu_screen.h"
#include "shell/text_editor.h"
#include "shell/video_mode.h"

namespace zelvoria {

namespace {

// Names a program to the host while it runs and the start menu again when
// it ends, also when a restart or a closed window ends it.
class NamedWhileRunning {
 public:
  NamedWhileRunning(Machine& machine, std::string_view name) : machine_(machine) {
    machine_.programStarted(name);
  }
  ~NamedWhileRunning() { machine_.programStarted(kShellName); }
  NamedWhileRunning(const NamedWhileRunning&) = delete;
  NamedWhileRunning& operator=(const NamedWhileRunning&) = delete;

 private:
  Machine& machine_;
};

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool FileExists(Dos& dos, std::string_view name) {
  // Opening the file is the test, so any failure to open counts as absent. The handle is closed at
  // once and none stays in use.
  DosResult<int> handle = dos.openHandle(name, 0);
  if (!handle.ok()) return false;
  dos.closeHandle(handle.value);
  return true;
}

// The edit batch file in `folder` (C:\ or C:\GAMES).
std::string BatchPath(const std::string& folder) {
  // "C:\" gives "C:\P6.BAT" and "C:\GAMES" gives "C:\GAMES\P6.BAT". `folder` must not be empty,
  // because its last character is read.
  return folder + (folder.back() == '\\' ? "" : "\\") + std::string(kEditBatchFile);
}

constexpr double kWarmRestartSeconds = 1.5;
// The length is given because the text begins with a zero byte, at which a plain literal would
// end.
constexpr std::string_view kF5Key = std::string_view("\0\x3F", 2);

}  // namespace

Shell::Shell(Machine& machine, const ShellPrograms& programs)
    : machine_(machine), programs_(programs), draw_(machine), mouse_(machine) {
  entries_ = programs_.menu;
  // Leaves one of the five rows for the prompt. Programs cut off here can still be started by
  // name, because `find` searches the full list in `programs_`, which must outlive the shell.
  entries_.resize(std::min<std::size_t>(entries_.size(), kMenuRows - 1));
  entries_.push_back({std::string(kPromptName), "Prompt",
                      "The machine's DOS: commands, batch files, EDIT", false});
  const std::string dir = machine_.dos().currentDir();
  home_ = "C:\\" + dir;
  machine_.commands().setProgramStarter(this);
}

Shell::~Shell() {
  // The interpreter must not keep a pointer to a shell that is gone.
  machine_.commands().setProgramStarter(nullptr);
}

void Shell::textScreen() {
  if (machine_.display().mode() != Display::kTextMode) SetVideoMode(machine_, kTextVideoMode);
  machine_.console().clear();
}

void Shell::pauseIfShown() {
  TextConsole& console = machine_.console();
  // A cursor still at the top left is taken to mean that nothing was shown, so output that ends by
  // clearing the screen causes no pause.
  if (console.column() == 0 && console.row() == 0) return;
  if (console.column() != 0) console.writeLine("");
  console.write(kPressAKey);
  machine_.waitKey();
  console.clear();
}

void Shell::boot() {
  Dos& dos = machine_.dos();
  // After a restart, files of the program that was cut short may still be open.
  dos.closeAll();
  textScreen();
  // Nothing of CONFIG.SYS applies to this machine; it is read as DOS reads it.
  DosResult<int> config = dos.openText(kConfigFile);
  if (config.ok()) {
    while (!dos.atEnd(config.value)) dos.readLine(config.value);
    dos.close(config.value);
  }
  dos.changeDir("C:\\");
  // F5 held at start keeps a bad AUTOEXEC.BAT from trapping the machine.
  const bool skip = std::exchange(skip_boot_, false) || takeSkipKey();
  if (skip) {
    machine_.console().writeLine(kBootSkipped);
  } else if (FileExists(dos, kAutoexecFile)) {
    CommandInterpreter& commands = machine_.commands();
    // Starts the batch with echo on, whatever an earlier one left set.
    commands.run("ECHO ON");
    commands.runBatch(kAutoexecFile);
    commands.takeExit();  // EXIT ends the boot's batch, not the machine
  }
  // AUTOEXEC.BAT may have changed the folder, and programs take the current one as their start-up
  // folder.
  dos.changeDir(home_);
  pauseIfShown();
}

void Shell::warmRestartScreen() {
  SetVideoMode(machine_, kTextVideoMode);
  TextConsole& console = machine_.console();
  console.clear();
  console.writeLine("Zelvoria warm restart");
  console.writeLine("");
  console.writeLine("All files are closed. The machine starts again and runs C:\\AUTOEXEC.BAT.");
  // A moment to read it; a key ends it sooner.
  const double start = machine_.timer();
  for (;;) {
    double elapsed = machine_.timer() - start;
    // The timer starts again from 0 at midnight: from 86399.5 to 0.5 gives -86399, which becomes 1
    // second.
    if (elapsed < 0) elapsed += 86400.0;  // past midnight
    if (elapsed >= kWarmRestartSeconds) break;
    const std::string key = machine_.inkey();
    // The key is consumed here, so `boot` could no longer find it waiting; the flag carries it
    // over.
    if (key == kF5Key) skip_boot_ = true;
    if (!key.empty()) break;
  }
  console.clear();
}

bool Shell::takeSkipKey() {
  machine_.keyWaiting();  // one look, so that a key held at start has arrived
  // Peeking leaves any other key in place for whoever reads next.
  if (machine_.peekKey() != kF5Key) return false;
  machine_.inkey();
  return true;
}

int Shell::runPrompt() {
  const NamedWhileRunning named(machine_, kPromptName);
  const int status = RunDosPrompt(machine_);
  textScreen();
  return status;
}

// Compares exactly, so the caller has to pass lower case. The pointer leads into `programs_.menu`.
const SuiteProgram* Shell::find(const std::string& lower_name) const {
  for (const SuiteProgram& program : programs_.menu) {
    if (program.name == lower_name) return &program;
  }
  return nullptr;
}

std::optional<int> Shell::runOnce(const std::string& name) {
  mouse_.MouseHide();
  int status = 0;
  const NamedWhileRunning named(machine_, name);
  try {
    status = programs_.run(name);
  } catch (const MachineStop& stop) {
    // A program that ended on a failure it showed gives status 1.
    if (stop.reason == StopReason::kProgramFailed) {
      status = 1;
    } else if (stop.reason != StopReason::kProgramEnd) {
      // Other stops, a restart among them, are not this program's result and go on to the caller,
      // past the `textScreen` below.
      throw;
    }
  }
  textScreen();
  // A negative status means the program is not on this machine, which callers must be able to tell
  // from a failed run.
  if (status < 0) return std::nullopt;
  return status;
}

bool Shell::runEditBatch(const std::string& folder) {
  const std::string path = BatchPath(folder);
  Dos& dos = machine_.dos();
  if (!FileExists(dos, path)) return false;
  textScreen();
  machine_.commands().runBatch(path);
  // An EXIT in the batch ends the batch and must not also end the prompt the program may have been
  // started from.
  machine_.commands().takeExit();
  dos.remove(path);
  // The batch may have changed folders, and the program starts again from its own.
  dos.changeDir(folder);
  pauseIfShown();
  return true;
}

std::optional<int> Shell::startSuiteProgram(const std::string& name) {
  const SuiteProgram* program = find(name);
  if (program == nullptr) return std::nullopt;
  // The program's start-up folder, where it leaves its batch file.
  const std::string folder = "C:\\" + machine_.dos().currentDir();
  for (;;) {
    // Only a file written by this run is the program's hand-off; one that
    // cannot be removed (read-only) would run again after every run, so
    // then no hand-off is taken at all.
    bool hand_off = program->leaves_edit_batch;
    if (hand_off) {
      machine_.dos().remove(BatchPath(folder));
      hand_off = !FileExists(machine_.dos(), BatchPath(folder));
    }
    std::optional<int> status = runOnce(name);
    // If the first run leaves P6.BAT, the batch is run and removed and the program runs again; if
    // the second run leaves none, its status is returned.
    if (!status || !hand_off || !runEditBatch(folder)) return status;
  }
}

std::optional<int> Shell::startProgram(std::string_view name, std::string_view arguments) {
  std::string lower = Lower(name);
  for (std::string_view suffix : {".com", ".exe"}) {
    // Needs something before the suffix: "KIVETRA.EXE" becomes "kivetra", while ".COM" alone stays
    // as it is.
    if (lower.size() > suffix.size() && lower.ends_with(suffix)) {
      lower.resize(lower.size() - suffix.size());
    }
  }
  // The editor, prompt and menu are matched before the suite, so their names win over a suite
  // program called the same. Just the editor is given the arguments.
  if (lower == Lower(kEditorName)) {
    const NamedWhileRunning named(machine_, lower);
    const int status = RunEditor(machine_, arguments);
    textScreen();
    return status;
  }
  if (lower == kPromptName) return runPrompt();
  if (lower == kShellName) {
    menu();
    textScreen();
    return 0;
  }
  return startSuiteProgram(lower);
}

void Shell::chooseAndRun(int index) {
  const SuiteProgram& program = entries_[static_cast<std::size_t>(index)];
  chosen_ = index;
  if (program.name == kPromptName) {
    runPrompt();
    return;
  }
  // Tests whether there is a status, not its value: a program that ran and failed leads straight
  // back to the menu.
  if (!startSuiteProgram(program.name)) {
    SetVideoMode(machine_, kGraphicsVideoMode);
    DrawMenu(draw_, entries_, chosen_);
    DrawMenuNotice(draw_, program.title + " is not on this machine yet.",
                   "Press a key or click to go back.");
    mouse_.MouseShow();
    for (;;) {
      if (!machine_.inkey().empty()) break;
      int buttons = 0, x = 0, y = 0;
      mouse_.MouseRead(buttons, x, y);
      if (buttons != 0) {
        // Wait for the release, so the click does not start a program.
        while (buttons != 0) {
          machine_.idle(IdleReason::kInputPoll);
          mouse_.MouseRead(buttons, x, y);
        }
        break;
      }
    }
    mouse_.MouseHide();
  }
}

void Shell::menu() {
  const int count = static_cast<int>(std::min<std::size_t>(entries_.size(), kMenuRows));
  for (;;) {
    // Set anew on each pass, because programs and the prompt come back in text mode.
    SetVideoMode(machine_, kGraphicsVideoMode);
    mouse_.MouseInit();
    DrawMenu(draw_, entries_, chosen_);
    mouse_.MouseShow();
    int pressed = 0;
    int start = kMenuHitNone;
    while (start == kMenuHitNone) {
      const std::string key = machine_.inkey();
      int buttons = 0, x = 0, y = 0;
      mouse_.MouseRead(buttons, x, y);
      int next = chosen_;
      // Acts when the left button goes down, not while it is held, so dragging a held button onto
      // a panel starts nothing.
      if ((buttons & 1) != 0 && (pressed & 1) == 0) {
        const int hit = MenuHit(x, y, count);
        if (hit != kMenuHitNone) {
          // The program starts once the button is up, so it never sees
          // the press that started it.
          while (buttons != 0) {
            machine_.idle(IdleReason::kInputPoll);
            mouse_.MouseRead(buttons, x, y);
          }
          start = hit;
        }
      }
      pressed = buttons;
      if (key.size() == 2 && key[0] == '\0' && count > 0) {
        // Adding `count` before the remainder keeps it from going negative: Up from entry 0 of 5
        // gives (0 + 4) % 5 = 4.
        if (key[1] == 0x48) next = (chosen_ + count - 1) % count;  // Up
        if (key[1] == 0x50) next = (chosen_ + 1) % count;          // Down
        if (key[1] == 0x47) next = 0;                              // Home
        if (key[1] == 0x4F) next = count - 1;                      // End
      } else if (key.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(key[0]);
        if (c == 0x1B) start = kMenuHitEsc;
        if (c == '\r' && count > 0) start = chosen_;
        if (c >= '1' && c < '1' + count) start = c - '1';
        // Runs on after a match, so of several titles with the same initial the last one is
        // started.
        for (int i = 0; i < count; ++i) {
          const std::string& title = entries_[static_cast<std::size_t>(i)].title;
          if (!title.empty() &&
              std::tolower(c) == std::tolower(static_cast<unsigned char>(title[0])))
            start = i;
        }
      }
      if (next != chosen_) {
        // The pointer is hidden while the old and new rows are redrawn, and `chosen_` changes
        // after the old row has been restored.
        mouse_.MouseHide();
        DrawMenuRow(draw_, entries_[static_cast<std::size_t>(chosen_)], chosen_, false);
        DrawMenuRow(draw_, entries_[static_cast<std::size_t>(next)], next, true);
        chosen_ = next;
        mouse_.MouseShow();
      }
    }
    mouse_.MouseHide();
    if (start == kMenuHitEsc) return;
    chooseAndRun(start);
  }
}

[[noreturn]] void RunShell(Machine& machine, const ShellPrograms& programs) {
  // Made once, outside the loop, so the F5 flag and the chosen entry survive a restart.
  Shell shell(machine, programs);
  for (bool restarted = false;; restarted = true) {
    try {
      // Inside the `try`, so a restart asked for on this screen or during the boot is handled like
      // one from the menu.
      if (restarted) shell.warmRestartScreen();
      shell.boot();
      shell.menu();
      break;
    } catch (const MachineStop& stop) {
      if (stop.reason != StopReason::kRestart) throw;
    }
  }
  machine.end();
}

[[noreturn]] void RunPromptOnly(Machine& machine, const ShellPrograms& programs) {
  // The prompt needs the shell even without a menu, because its constructor registers the program
  // starter. A restart is not caught here and goes to the caller.
  Shell shell(machine, programs);
  shell.runPrompt();
  machine.end();
}

}  // namespace zelvoria
