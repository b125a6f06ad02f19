#include "switcher/file_viewer.h"

#include <string>

#include "platform/dos/dos.h"
#include "platform/video/display.h"
#include "switcher/message_box.h"
#include "switcher/read_command.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

constexpr char kDownArrow = 25;
constexpr char kRightArrow = 26;

bool OnEscButton(int x, int y) {
  return x >= 580 && x <= 615 && y >= 22 && y <= 36;
}

// Draws the lines; false when the file could not be read to its 20th line.
bool DrawLines(KivetraRun& run, int handle) {
  Dos& dos = run.machine.dos();
  for (int i = 1; i <= kViewerLines; ++i) {
    const bool at_end = dos.atEnd(handle);
    if (i == kViewerLines && !at_end) {
      run.draw.TextAt(std::string(1, kDownArrow), 304, 322, 14, 9);
    }
    if (at_end) return true;
    DosResult<std::string> line = dos.readLine(handle);
    if (!line.ok()) return false;
    const int y = 20 + 14 * i;
    if (line.value.size() > kViewerLineWidth) {
      line.value.resize(kViewerLineWidth);
      run.draw.TextAt(std::string(1, kRightArrow), 594, y, 11, 9);
    }
    run.draw.TextAt(line.value, 14, y, 11, 9);
  }
  return true;
}

void WaitForEsc(KivetraRun& run) {
  int x = 610;
  int y = 34;
  for (;;) {
    const SwitcherInput in = ReadCommand(run, 610, 34);
    if (in.clicked()) {
      x = in.click_x;
      y = in.click_y;
      run.mouse.MouseMoveTo(x, y);
      if (OnEscButton(x, y)) return;
    } else if (in.key.size() == 1 && in.key[0] == kEscKey) {
      return;
    }
  }
}

}  // namespace

void ViewFile(KivetraRun& run, std::string_view name) {
  if (name == kDeletedEntry) return;
  Machine& machine = run.machine;
  int buttons = 0;
  int saved_x = 0;
  int saved_y = 0;
  run.mouse.MouseRead(buttons, saved_x, saved_y);
  run.mouse.MouseHide();
  machine.display().copyPage(0, 1);
  FramedWell(run.draw, 1, 1, 630, 340, 9, 7, 0, 0, WellOutline::kBlack);
  Font16(machine);
  run.draw.TextAt(name, 269, 15, 14, 9);
  Font8(machine);

  const std::string file = "C:\\" + std::string(name);
  DosResult<int> handle = machine.dos().openText(file);
  const bool shown = handle.ok() && DrawLines(run, handle.value);
  if (handle.ok()) machine.dos().close(handle.value);
  if (!shown) {
    machine.display().copyPage(1, 0);
    ShowMessage(run, handle.ok() ? "This file cannot be read" : "This file cannot be opened");
    run.mouse.MouseMoveTo(saved_x, saved_y);
    return;
  }

  BevelPanel(run.draw, 580, 22, 615, 36, 8, 12, 4);
  run.draw.TextAt("Esc", 586, 26, 15, 4);
  WaitForEsc(run);
  run.mouse.MouseHide();
  BevelFrame(run.draw, 580, 22, 615, 36, 12, 8);
  machine.busyWait(run.delay_count);
  BevelFrame(run.draw, 580, 22, 615, 36, 8, 12);
  machine.display().copyPage(1, 0);
  run.mouse.MouseMoveTo(saved_x, saved_y);
}

void ViewSelected(KivetraRun& run) {
  const std::string name = run.list.at(run.list.selected);
  run.mouse.MouseLimits(1, 1, 650, 350);
  ViewFile(run, name.substr(0, static_cast<std::size_t>(TrimmedLength(name))));
  run.mouse.MouseLimits(210, 140, 410, 269);
}

}  // namespace zelvoria
