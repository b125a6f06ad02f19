/*
 * Paints the main screen in layers: tiled ground, buttons and list window, names, highlight bar.
 * The list part works on run.list; DrawCandidateWindow may move top but leaves selected and bar_y
 * as they are, so the caller has to keep those in step.
 */
#include "switcher/switcher_screen.h"

#include "switcher/switcher_buttons.h"
#include "toolkit/widgets.h"

namespace zelvoria {

void DrawTile(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int a, int b) {
  draw.PlaneLine(x1, y1, x2, y1 - 10, b);
  draw.PlaneLine(x1, y1 - 1, x2 - 1, y1 - 11, a);
  draw.PlaneLine(x1, y1, x1, y2, a);
  draw.PlaneLine(x1 - 1, y1 + 1, x1 - 1, y2 + 2, b);
  draw.PlaneLine(x1 + 1, y2, x2, y1 - 2, a);
  draw.PlaneLine(x1 - 1, y2 + 1, x2, y1 - 1, b);
  draw.PlaneLine(x2 + 1, y1 - 12, x2 + 1, y2 - 10, a);
  draw.PlaneLine(x2, y1 - 11, x2, y2 - 11, b);
}

void DrawSwitcherBackground(KivetraRun& run) {
  run.draw.PanelBox(10, 8, 628, 335, 7, 7, 0, 0);
  for (int r = 0; r < 16; ++r) {
    const int y1 = 24 + 20 * r;
    // Tiles are 18 wide but start every 10 pixels, 61 to a row, so neighbours overlap.
    for (int x1 = 10; x1 <= 610; x1 += 10) DrawTile(run.draw, x1, y1, x1 + 18, y1 + 6, 15, 8);
  }
  FramedWell(run.draw, 1, 6, 628, 340, 7, 7, 0, 1, WellOutline::kBlack);
}

void DrawSwitcherScreen(KivetraRun& run) {
  for (SwitcherButton b : {SwitcherButton::kSelect, SwitcherButton::kDelete, SwitcherButton::kEdit})
    DrawSwitcherButton(run, b);
  // The five buttons below stand inside this well, at y 242 to 256, so they are drawn after it.
  FramedWell(run.draw, 200, 140, 420, 269, 7, 7, 0, 0, WellOutline::kBlack);
  for (SwitcherButton b : {SwitcherButton::kDown, SwitcherButton::kUp, SwitcherButton::kAccept,
                           SwitcherButton::kView, SwitcherButton::kEsc})
    DrawSwitcherButton(run, b);
}

void DrawCandidateWindow(KivetraRun& run) {
  CandidateList& list = run.list;
  // With 12 names and top at 10, 14 is past the end and top becomes 8; with 3 names it falls to -1
  // and is raised to 1 below.
  if (list.top + 4 > list.count()) list.top = list.count() - 4;
  if (list.count() < list.top) list.top = list.count();
  if (list.top < 1) list.top = 1;
  if (list.count() <= list.top) return;
  for (int k = 0; k <= 4; ++k) {
    // The three blanks wipe the end of a longer name that stood on this line.
    run.draw.TextAt(list.at(list.top + k) + "   ", 235, 166 + 14 * k, 9, 7);
  }
}

void DrawHighlightBar(KivetraRun& run) {
  const CandidateList& list = run.list;
  run.draw.PanelBox(227, list.bar_y - 4, 392, list.bar_y + 10, 8, 8, 0, 0);
  const std::string name = list.at(list.selected);
  run.draw.TextAt(name, 235, list.bar_y, name == kDeletedEntry ? 4 : 7, 8);
}

void ClearHighlightBar(KivetraRun& run) {
  const int y = run.list.bar_y;
  run.draw.PanelBox(227, y - 4, 392, y + 10, 7, 7, 0, 0);
}

}  // namespace zelvoria
