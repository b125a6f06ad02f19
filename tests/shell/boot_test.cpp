// Booting through C:\AUTOEXEC.BAT, the warm restart after a switch, and the
// switcher's edit batch file: run once, the editor on the file, back to the
// start-up folder and into the switcher again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/command/command_interpreter.h"
#include "platform/dos/dos.h"
#include "tests/shell/shell_harness.h"

namespace zelvoria {
namespace {

using testing::ShellRun;

void Ends(Machine& machine) {
  machine.end();
}

TEST(Boot, AutoexecLinesRunOneByOneThenTheMenuShows) {
  // No key for the pause after the boot: the run stops there, with the
  // boot's output on the screen.
  ShellRun run("wait 0.3\n");
  run.drive.put("AUTOEXEC.BAT",
                "ECHO Good morning\r\nstackrum\r\nFROBNICATE\r\n@ECHO after the game\r\n");
  run.fakes["stackrum"] = Ends;
  EXPECT_EQ(run.run(), StopReason::kScriptDone);
  EXPECT_EQ(run.started, std::vector<std::string>{"stackrum"});
  // The game's end reset the screen; what follows it is on a clean one.
  EXPECT_EQ(run.rows(),
            (std::vector<std::string>{"", "C:\\>FROBNICATE", "Bad command or file name",
                                      "after the game", "Press any key to continue . . ."}));

  ShellRun keyed("wait 0.3\nkey Space\nwait 0.3\n");
  keyed.drive.put("AUTOEXEC.BAT", "ECHO Good morning\r\n");
  EXPECT_EQ(keyed.run(), StopReason::kScriptDone);
  EXPECT_EQ(keyed.machine->display().mode(), Display::kGraphicsMode);
}

TEST(Boot, AQuietBootGoesStraightToTheMenu) {
  const std::vector<std::string> autoexecs = {"", "@ECHO OFF\r\nREM nothing to say\r\n"};
  for (const std::string& autoexec : autoexecs) {
    ShellRun run("wait 0.3\nkey Esc\nwait 0.2\n");
    if (!autoexec.empty()) run.drive.put("AUTOEXEC.BAT", autoexec);
    run.drive.put("CONFIG.SYS", "FILES=30\r\nDEVICE=C:\\NOTHERE.SYS\r\n");
    EXPECT_EQ(run.run(), StopReason::kProgramEnd) << autoexec;
    EXPECT_TRUE(run.started.empty());
  }
}

TEST(Boot, AutoexecRunsFromTheRootAndTheMenuStartsProgramsInItsOwnFolder) {
  ShellRun run("wait 0.3\nkey 2\nwait 0.3\nkey Esc\nwait 0.2\n", "C:\\GAMES");
  run.drive.folder("GAMES");
  run.drive.folder("TOOLS");
  run.drive.put("AUTOEXEC.BAT", "@ECHO OFF\r\nCD TOOLS\r\n");
  std::string folder = "?";
  run.fakes["stackrum"] = [&folder](Machine& machine) {
    folder = machine.dos().currentDir();
    machine.end();
  };
  EXPECT_EQ(run.run(), StopReason::kProgramEnd);
  EXPECT_EQ(folder, "GAMES");
}

TEST(Boot, ShellInAutoexecOpensTheMenuAndEscGoesOnWithTheNextLine) {
  ShellRun run("wait 0.3\nkey 2\nwait 0.3\nkey Esc\nwait 0.3\nkey Esc\nwait 0.2\n");
  run.drive.put("AUTOEXEC.BAT", "@ECHO OFF\r\nSHELL\r\ncorrazo\r\n");
  run.fakes["stackrum"] = Ends;
  run.fakes["corrazo"] = Ends;
  EXPECT_EQ(run.run(), StopReason::kProgramEnd);
  EXPECT_EQ(run.started, (std::vector<std::string>{"stackrum", "corrazo"}));
}

// A stand-in switcher: the three renames of a switch to AUTOEXEC.BA1, then
// the restart.
void SwitchesToBa1(Machine& machine) {
  CommandInterpreter& commands = machine.commands();
  commands.run("Ren c:\\Autoexec.bat Autoexec.Bac");
  commands.run("Ren c:\\AUTOEXEC.BA1 Autoexec.Bat");
  commands.run("Ren c:\\Autoexec.Bac AUTOEXEC.BA1");
  machine.restart();
}

TEST(Restart, TheNewAutoexecRunsAfterASwitch) {
  ShellRun run("wait 0.3\nkey 4\nwait 3\nkey Esc\nwait 0.2\n");
  run.drive.put("AUTOEXEC.BAT", "@ECHO OFF\r\ncorrazo\r\n");
  run.drive.put("AUTOEXEC.BA1", "@ECHO OFF\r\nstackrum\r\n");
  run.fakes["kivetra"] = SwitchesToBa1;
  run.fakes["stackrum"] = Ends;
  run.fakes["corrazo"] = Ends;
  EXPECT_EQ(run.run(), StopReason::kProgramEnd);
  EXPECT_EQ(run.started, (std::vector<std::string>{"corrazo", "kivetra", "stackrum"}));
  EXPECT_EQ(run.drive.bytes("AUTOEXEC.BAT"), "@ECHO OFF\r\nstackrum\r\n");
  EXPECT_EQ(run.drive.bytes("AUTOEXEC.BA1"), "@ECHO OFF\r\ncorrazo\r\n");
}

TEST(Restart, ARestartAskedForDuringTheBootBootsAgain) {
  // The switcher started by AUTOEXEC.BAT itself switches and restarts; the
  // new file no longer starts it.
  ShellRun run("wait 3\nkey Esc\nwait 0.2\n");
  run.drive.put("AUTOEXEC.BAT", "@ECHO OFF\r\nkivetra\r\n");
  run.drive.put("AUTOEXEC.BA1", "@ECHO OFF\r\ndorvane\r\n");
  run.fakes["kivetra"] = SwitchesToBa1;
  run.fakes["dorvane"] = Ends;
  EXPECT_EQ(run.run(), StopReason::kProgramEnd);
  EXPECT_EQ(run.started, (std::vector<std::string>{"kivetra", "dorvane"}));
}

TEST(Restart, TheWarmRestartScreenShowsInTextMode) {
  ShellRun run("wait 0.3\nkey 4\nwait 0.5\n");
  run.fakes["kivetra"] = [](Machine& machine) { machine.restart(); };
  EXPECT_EQ(run.run(), StopReason::kScriptDone);
  EXPECT_EQ(run.machine->display().mode(), Display::kTextMode);
  EXPECT_EQ(run.row(0), "Zelvoria warm restart");
}

// A stand-in switcher that, on its first run, leaves P6.BAT as the switcher
// writes it for `file` with `editor`, and on later runs just ends. It notes
// the folder it started in each time.
struct EditingSwitcher {
  std::string editor = "EDIT";
  std::string file = "AUTOEXEC.BA1";
  std::vector<std::string> folders;

  void operator()(Machine& machine) {
    Dos& dos = machine.dos();
    const std::string folder = dos.currentDir();
    folders.push_back(folder);
    if (folders.size() == 1) {
      DosResult<int> out = dos.createText("P6.BAT");
      dos.writeLine(out.value, "@ECHO OFF");
      dos.writeLine(out.value, editor + " c:\\" + file);
      dos.writeLine(out.value, "C:");
      dos.writeLine(out.value, "CD\\" + folder);
      dos.close(out.value);
    }
    machine.end();
  }
};

TEST(EditHandOff, TheEditorRunsOnTheFileAndTheSwitcherStartsAgain) {
  for (const std::string folder : {"", "KIVETRA"}) {
    // The editor: Home, type, save, leave; then the second switcher run
    // ends and the menu is left.
    ShellRun run(
        "wait 0.3\nkey 4\nwait 0.3\ntype Z\nkey F2\nkey Esc\nwait 0.3\nkey Esc\nwait 0.2\n",
        "C:\\" + folder);
    if (!folder.empty()) run.drive.folder(folder);
    run.drive.put("AUTOEXEC.BA1", "PATH C:\\\r\n");
    auto switcher = std::make_shared<EditingSwitcher>();
    run.fakes["kivetra"] = [switcher](Machine& machine) { (*switcher)(machine); };
    EXPECT_EQ(run.run(), StopReason::kProgramEnd) << folder;
    EXPECT_EQ(run.started, (std::vector<std::string>{"kivetra", "kivetra"})) << folder;
    EXPECT_EQ(switcher->folders, (std::vector<std::string>{folder, folder}));
    EXPECT_EQ(run.drive.bytes("AUTOEXEC.BA1"), "ZPATH C:\\\r\n") << folder;
    // Run once: the file is gone, so a later stop of the switcher is not an edit.
    EXPECT_FALSE(run.drive.exists(folder.empty() ? "P6.BAT" : folder + "/P6.BAT")) << folder;
  }
}

TEST(EditHandOff, AnOldBatchFileIsNotTakenForANewHandOff) {
  ShellRun run("wait 0.3\nkey 4\nwait 0.3\nkey Esc\nwait 0.2\n");
  run.drive.put("P6.BAT", "@ECHO OFF\r\nEDIT c:\\AUTOEXEC.BA1\r\n");
  run.fakes["kivetra"] = Ends;
  EXPECT_EQ(run.run(), StopReason::kProgramEnd);
  EXPECT_EQ(run.started, std::vector<std::string>{"kivetra"});
}

TEST(EditHandOff, AnEditorThatIsNoProgramOfTheMachineIsRefused) {
  // Without a key the run stops at the pause, with the message on the screen.
  ShellRun stopped("wait 0.3\nkey 4\nwait 0.3\n");
  auto switcher = std::make_shared<EditingSwitcher>();
  switcher->editor = "NOTEPAD";
  stopped.fakes["kivetra"] = [switcher](Machine& machine) { (*switcher)(machine); };
  stopped.drive.put("AUTOEXEC.BA1", "REM\r\n");
  EXPECT_EQ(stopped.run(), StopReason::kScriptDone);
  EXPECT_EQ(stopped.rows(), (std::vector<std::string>{"Bad command or file name",
                                                      "Press any key to continue . . ."}));

  // A key returns to the switcher; the file is as it was.
  ShellRun keyed("wait 0.3\nkey 4\nwait 0.3\nkey Space\nwait 0.3\nkey Esc\nwait 0.2\n");
  auto second = std::make_shared<EditingSwitcher>();
  second->editor = "NOTEPAD";
  keyed.fakes["kivetra"] = [second](Machine& machine) { (*second)(machine); };
  keyed.drive.put("AUTOEXEC.BA1", "REM\r\n");
  EXPECT_EQ(keyed.run(), StopReason::kProgramEnd);
  EXPECT_EQ(keyed.started, (std::vector<std::string>{"kivetra", "kivetra"}));
  EXPECT_EQ(keyed.drive.bytes("AUTOEXEC.BA1"), "REM\r\n");
}

struct StarterCase {
  const char* name;
  bool known;
};

TEST(Starter, OnlyProgramsOfTheMachineStart) {
  const std::vector<StarterCase> cases = {
      {"STACKRUM", true}, {"stackrum.exe", true},  {"Stackrum.COM", true}, {"ls", false},
      {"sh", false},      {"stackrum.bat", false}, {"testcard", false},
  };
  for (const StarterCase& c : cases) {
    ShellRun run("");
    run.fakes["stackrum"] = Ends;
    run.machine = std::make_unique<Machine>(run.host, run.config);
    Shell shell(*run.machine, run.programs);
    const CommandResult result = run.machine->commands().run(c.name);
    EXPECT_EQ(result.outcome, c.known ? CommandOutcome::kProgram : CommandOutcome::kUnknown)
        << c.name;
  }
}

}  // namespace
}  // namespace zelvoria
