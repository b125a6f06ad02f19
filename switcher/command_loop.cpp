#include "switcher/command_loop.h"

#include "switcher/edit_and_delete.h"
#include "switcher/file_viewer.h"
#include "switcher/read_command.h"
#include "switcher/switch_files.h"
#include "switcher/switcher_buttons.h"
#include "switcher/switcher_screen.h"
#include "toolkit/sound_effects.h"

namespace zelvoria {

namespace {

constexpr int kDownScan = 80;
constexpr int kUpScan = 72;
constexpr int kLastLineY = 223;

enum class Next { kStay, kSelect };

[[noreturn]] void EndSwitcher(KivetraRun& run) {
  PlayEffect(run.machine, run.sound_off, 2);
  run.machine.end();
}

Next Dispatch(KivetraRun& run, const SwitcherInput& in) {
  const std::string& key = in.key;
  if (key == std::string(1, kEnterKey)) {
    SwitchFiles(run);
  } else if (key == std::string(1, kEscKey)) {
    EndSwitcher(run);
  } else if (IsLetter(key, 'V')) {
    PressSwitcherButton(run, SwitcherButton::kView);
    ViewSelected(run);
  } else if (IsLetter(key, 'S')) {
    PressSwitcherButton(run, SwitcherButton::kSelect);
    return Next::kSelect;
  } else if (in.code == kDownScan) {
    MoveDown(run);
  } else if (in.code == kUpScan) {
    MoveUp(run);
  } else if (in.clicked()) {
    const int x = in.click_x;
    const int y = in.click_y;
    if (OnButton(SwitcherButton::kDelete, x, y)) {
      PressSwitcherButton(run, SwitcherButton::kDelete);
      DeleteSelected(run);
    } else if (OnButton(SwitcherButton::kSelect, x, y)) {
      PressSwitcherButton(run, SwitcherButton::kSelect);
      return Next::kSelect;
    } else if (OnButton(SwitcherButton::kEdit, x, y)) {
      PressSwitcherButton(run, SwitcherButton::kEdit);
      EditSelected(run);
    } else if (OnButton(SwitcherButton::kView, x, y)) {
      PressSwitcherButton(run, SwitcherButton::kView);
      ViewSelected(run);
    } else if (OnButton(SwitcherButton::kDown, x, y)) {
      PressSwitcherButton(run, SwitcherButton::kDown);
      MoveDown(run);
    } else if (OnButton(SwitcherButton::kUp, x, y)) {
      PressSwitcherButton(run, SwitcherButton::kUp);
      MoveUp(run);
    } else if (OnButton(SwitcherButton::kAccept, x, y)) {
      PressSwitcherButton(run, SwitcherButton::kAccept);
      SwitchFiles(run);
    } else if (OnButton(SwitcherButton::kEsc, x, y)) {
      PressSwitcherButton(run, SwitcherButton::kEsc);
      EndSwitcher(run);
    }
  }
  return Next::kStay;
}

}  // namespace

void MoveDown(KivetraRun& run) {
  CandidateList& list = run.list;
  PlayEffect(run.machine, run.sound_off, 3);
  if (list.selected >= list.count()) {
    list.selected = list.count();
    return;
  }
  if (list.bar_y >= 220) ++list.top;
  ClearHighlightBar(run);
  ++list.selected;
  DrawCandidateWindow(run);
  list.bar_y += 14;
  if (list.bar_y >= 220) list.bar_y = kLastLineY;
  DrawHighlightBar(run);
}

void MoveUp(KivetraRun& run) {
  CandidateList& list = run.list;
  PlayEffect(run.machine, run.sound_off, 3);
  if (list.selected <= 1) return;
  if (list.bar_y <= 168) --list.top;
  ClearHighlightBar(run);
  DrawCandidateWindow(run);
  list.bar_y -= 14;
  --list.selected;
  if (list.bar_y <= 169) list.bar_y = 166;
  DrawHighlightBar(run);
}

void CommandLoop(KivetraRun& run) {
  for (;;) {
    run.mouse.MouseLimits(200, 40, 420, 269);
    const SwitcherInput in = ReadCommand(run, run.mouse_x, run.mouse_y);
    run.mouse_x = in.click_x;
    run.mouse_y = in.click_y;
    run.mouse.MouseMoveTo(run.mouse_x, run.mouse_y);
    run.mouse.MouseHide();
    if (Dispatch(run, in) == Next::kSelect) return;
  }
}

}  // namespace zelvoria
