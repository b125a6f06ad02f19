#include "switcher/kivetra.h"

#include "platform/registers.h"
#include "platform/video/display.h"
#include "switcher/candidate_list.h"
#include "switcher/command_loop.h"
#include "switcher/delay_count.h"
#include "switcher/examples_panel.h"
#include "switcher/kivetra_run.h"
#include "switcher/read_command.h"
#include "switcher/switcher_screen.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/suite_settings.h"
#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

struct Square {
  int x1, y1, x2, y2;
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

constexpr Square kAutoexecSquare{243, 162, 263, 182};
constexpr Square kConfigSquare{243, 196, 263, 216};

void SetGraphicsMode(Machine& machine) {
  Registers regs;
  regs.ax = 0x0010;
  machine.interrupt(0x10, regs);
}

}  // namespace

void StartKivetra(KivetraRun& run) {
  Machine& machine = run.machine;
  run.delay_count = SwitcherDelayCount(CpuMhz(machine, CpuType(machine)));

  std::string drive;
  run.files.CurrentDrive(drive);
  run.home_drive = std::string(1, drive.empty() ? 'C' : drive[0]) + ":";
  std::string folder(64, '\0');
  int length = 0;
  run.files.CurrentDir(folder, length);
  run.home_folder = folder.substr(0, static_cast<std::size_t>(length));
  run.home_path = run.home_drive + "\\" + run.home_folder;
  run.return_command = "CD\\" + run.home_folder;

  run.sound_off = ReadSoundOff(machine, run.home_path + "\\" + std::string(kSoundOffFile));
  run.editor_name = ReadEditorName(machine, run.home_path + "\\" + std::string(kEditorFile));
  run.mouse.MouseInit();
}

void ShowSwitcherBackground(KivetraRun& run) {
  Machine& machine = run.machine;
  SetGraphicsMode(machine);
  // The background is drawn on page 0 while the blank page 1 is shown.
  machine.display().setPages(0, 1);
  DrawSwitcherBackground(run);
  machine.display().setPages(0, 0);
}

void ChooseFileType(KivetraRun& run) {
  FramedWell(run.draw, 218, 140, 400, 236, 7, 7, 0, 0, WellOutline::kBlack);
  run.mouse.MouseLimits(220, 140, 400, 236);
  for (const Square& s : {kAutoexecSquare, kConfigSquare}) {
    BevelFrame(run.draw, s.x1, s.y1, s.x2, s.y2, 8, 15);
  }
  Font16(run.machine);
  run.draw.TextAt("Autoexec.Bat", 275, 165, 1, 7);
  run.draw.TextAt("Config.Sys", 275, 201, 1, 7);
  Font8(run.machine);
  for (;;) {
    const SwitcherInput in = ReadCommand(run, 260, 182);
    if (in.clicked()) run.mouse.MouseMoveTo(in.click_x, in.click_y);
    const bool autoexec =
        IsLetter(in.key, 'A') || (in.clicked() && kAutoexecSquare.contains(in.click_x, in.click_y));
    const bool config =
        IsLetter(in.key, 'C') || (in.clicked() && kConfigSquare.contains(in.click_x, in.click_y));
    if (!autoexec && !config) continue;
    const Square& s = autoexec ? kAutoexecSquare : kConfigSquare;
    BevelFrame(run.draw, s.x1, s.y1, s.x2, s.y2, 15, 8);
    run.machine.busyWait(run.delay_count);
    BevelFrame(run.draw, s.x1, s.y1, s.x2, s.y2, 8, 15);
    run.kind = autoexec ? SwitchKind::kAutoexec : SwitchKind::kConfig;
    return;
  }
}

void BuildSwitcherScreen(KivetraRun& run) {
  ChooseFileType(run);
  Font8(run.machine);
  DrawSwitcherScreen(run);
  DrawExamples(run);
  FillCandidates(run);
  CandidateList& list = run.list;
  list.top = 0;
  list.selected = 1;
  list.bar_y = 166;
  DrawCandidateWindow(run);
  run.draw.PanelBox(227, 162, 392, 175, 8, 8, 0, 0);
  run.draw.TextAt(list.at(1), 235, 165, 7, 8);
}

void RunKivetra(Machine& machine) {
  KivetraRun run(machine);
  RunSwitcher(run);
}

void RunSwitcher(KivetraRun& run) {
  StartKivetra(run);
  ShowSwitcherBackground(run);
  for (;;) {
    BuildSwitcherScreen(run);
    CommandLoop(run);  // back here after Select
  }
}

}  // namespace zelvoria
