#include "switcher/switch_files.h"

#include <cctype>

#include "platform/command/command_interpreter.h"
#include "platform/command/text_console.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/registers.h"
#include "platform/video/display.h"
#include "switcher/message_box.h"
#include "toolkit/sound_effects.h"

namespace zelvoria {

namespace {

constexpr SwitchNames kAutoexecNames{"Autoexec.bat", "Autoexec.Bat", "Autoexec.Bac",
                                     "c:\\Autoexec.BaC", "File AUTOEXEC.BAC already exists!"};
constexpr SwitchNames kConfigNames{"Config.sys", "Config.Sys", "Config.Bac", "c:\\Config.BaC",
                                   "File CONFIG.BAC already exists!"};

constexpr std::string_view kNotSwitched = "Switch failed: no file was changed";
constexpr std::string_view kLeftAsTemporary = "Switch failed: old file kept as *.BAC";

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::string Ren(std::string_view from, std::string_view to) {
  return "Ren c:\\" + std::string(from) + " " + std::string(to);
}

// The renames, each looked at. Gives "" when the switch happened, else the
// message for the user after every rename that did happen was undone.
std::string_view RunRenames(KivetraRun& run, std::string_view name) {
  CommandInterpreter& commands = run.machine.commands();
  const SwitchNames& n = SwitchNamesOf(run.kind);
  const std::array<std::string, 3> steps = SwitchCommands(run.kind, name);

  // Without an active file there is nothing to keep aside: go on.
  const CommandResult first = commands.run(steps[0]);
  const bool kept_aside = first.ok();
  if (!kept_aside &&
      !(first.outcome == CommandOutcome::kRefused && first.code == dos_error::kFileNotFound)) {
    return kNotSwitched;
  }
  const auto undo_first = [&]() -> std::string_view {
    if (!kept_aside) return kNotSwitched;
    return commands.run(Ren(n.temporary, n.active)).ok() ? kNotSwitched : kLeftAsTemporary;
  };
  if (!commands.run(steps[1]).ok()) return undo_first();
  if (!kept_aside) return {};  // the third rename has nothing to rename
  if (commands.run(steps[2]).ok()) return {};
  // The old active file could not take the candidate's name: put both back.
  if (!commands.run(Ren(n.active_target, name)).ok()) return kLeftAsTemporary;
  return undo_first();
}

void SetTextMode(Machine& machine) {
  Registers regs;
  regs.ax = 0x0003;
  machine.interrupt(0x10, regs);
}

}  // namespace

std::string TwoSpellingsMessage(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "Two files named " + upper + "!";
}

const SwitchNames& SwitchNamesOf(SwitchKind kind) {
  return kind == SwitchKind::kAutoexec ? kAutoexecNames : kConfigNames;
}

std::string_view SwitchRefusal(std::string_view name, bool temporary_exists, SwitchKind kind) {
  if (temporary_exists) return SwitchNamesOf(kind).taken_message;
  if (name == kDeletedEntry) return "File has been Erased";
  if (SameName(name, "AUTOEXEC.BAT") || SameName(name, "CONFIG.SYS")) return "Already in use!";
  if (name.empty()) return "No file exists!";
  return {};
}

std::array<std::string, 3> SwitchCommands(SwitchKind kind, std::string_view name) {
  const SwitchNames& n = SwitchNamesOf(kind);
  return {Ren(n.active, n.temporary), Ren(name, n.active_target), Ren(n.temporary, name)};
}

void SwitchFiles(KivetraRun& run) {
  Machine& machine = run.machine;
  PlayEffect(machine, run.sound_off, 3);
  std::string name = run.list.at(run.list.selected);
  name.resize(static_cast<std::size_t>(TrimmedLength(name)));
  int exists = 0;
  run.files.FileExists(SwitchNamesOf(run.kind).tested, exists);
  if (exists != 0) {
    ShowMessage(run, SwitchRefusal(name, true, run.kind));
    return;
  }
  run.mouse.MouseShow();
  if (std::string_view refusal = SwitchRefusal(name, false, run.kind); !refusal.empty()) {
    ShowMessage(run, refusal);
    return;
  }

  // A name that two host files answer to (AUTOEXEC.BA1 and autoexec.ba1)
  // would stop the renames half-way: refused before anything is renamed.
  const SwitchNames& names = SwitchNamesOf(run.kind);
  for (const std::string& used :
       {name, std::string(names.active_target), std::string(names.temporary)}) {
    if (machine.dos().hostSpellings("C:\\" + used) > 1) {
      ShowMessage(run, TwoSpellingsMessage(used));
      return;
    }
  }

  // The interpreter writes its messages from the top of the screen; they
  // stay there behind our message box, and the screen is put back after it.
  run.mouse.MouseHide();
  Display& display = machine.display();
  const Image screen = display.getImage(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  machine.console().setCursor(0, 0);
  if (std::string_view failure = RunRenames(run, name); !failure.empty()) {
    ShowMessage(run, failure);
    display.putImage(0, 0, screen, PutMode::kCopy);
    return;
  }

  machine.dos().remove(run.home_path + "\\P3.BAT");
  SetTextMode(machine);
  run.files.Reboot();
}

}  // namespace zelvoria
