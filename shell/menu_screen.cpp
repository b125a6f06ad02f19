/*
 * Draws the start menu and tells which part of it a click hits. Drawing and hit testing take their
 * rectangles from the same place, `MenuRowRect` and `kMenuEscButton`, so a panel that is moved
 * there stays clickable where it is seen. No state is kept here: the caller passes the chosen
 * index, redraws single rows when it changes, and redraws the whole menu to clear a notice.
 */
#include "shell/menu_screen.h"

#include <string>

#include "toolkit/fonts_and_speed.h"
#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

constexpr int kFirstRowY = 72;
constexpr int kRowStep = 42;
constexpr int kRowHeight = 36;

// x of a text of `length` cells centred on the screen.
int Centred(std::size_t length) {
  // Half of 640 pixels less half of the text at 8 pixels a cell: 8 characters start at x = 288.
  return 320 - 4 * static_cast<int>(length);
}

}  // namespace

MenuRect MenuRowRect(int index) {
  // The last row, index 4, spans y 240 to 276 and so ends above the key panel at 284.
  const int y1 = kFirstRowY + index * kRowStep;
  return {64, y1, 575, y1 + kRowHeight};
}

int MenuHit(int x, int y, int program_count) {
  // Both edges of a panel count as inside; the gaps between panels hit nothing.
  for (int i = 0; i < program_count && i < kMenuRows; ++i) {
    if (MenuRowRect(i).contains(x, y)) return i;
  }
  if (kMenuEscButton.contains(x, y)) return kMenuHitEsc;
  return kMenuHitNone;
}

void DrawMenuRow(PlanarDrawing& draw, const SuiteProgram& program, int index, bool chosen) {
  const MenuRect r = MenuRowRect(index);
  const int face = chosen ? kMenuChosenFace : kMenuFace;
  if (chosen) {
    // Swapping the two edge colours turns the raised panel into a sunken one.
    BevelPanel(draw, r.x1, r.y1, r.x2, r.y2, 15, 8, face);
  } else {
    BevelPanel(draw, r.x1, r.y1, r.x2, r.y2, 8, 15, face);
  }
  Machine& machine = draw.machine();
  BevelPanel(draw, 76, r.y1 + 8, 100, r.y1 + 32, 8, 12, 4);
  Font8(machine);
  draw.TextAt(std::to_string(index + 1), 85, r.y1 + 16, 15, 4);
  Font16(machine);
  draw.TextAt(program.title, 116, r.y1 + 5, chosen ? 15 : 1, face);
  // Draws the initial again over the finished title, in its own colour.
  draw.TextAt(program.title.substr(0, 1), 116, r.y1 + 5, chosen ? 14 : 4, face);
  Font8(machine);
  draw.TextAt(program.description, 116, r.y1 + 26, chosen ? 0 : 8, face);
}

void DrawMenu(PlanarDrawing& draw, const std::vector<SuiteProgram>& programs, int chosen) {
  Machine& machine = draw.machine();
  draw.PanelBox(0, 0, 639, 349, kMenuBackground, kMenuBackground, 0, 0);

  WindowFrame(draw, 40, 12, 599, 62, kMenuFace);
  Font16(machine);
  const std::string name = "Zelvoria";
  draw.TextAt(name, Centred(name.size()), 19, 1, kMenuFace);
  Font8(machine);
  const std::string maker = "Four programs by Morvantics";
  draw.TextAt(maker, Centred(maker.size()), 42, 8, kMenuFace);

  for (int i = 0; i < static_cast<int>(programs.size()) && i < kMenuRows; ++i) {
    DrawMenuRow(draw, programs[static_cast<std::size_t>(i)], i, i == chosen);
  }

  // The texts below rely on the 8-line font, which `DrawMenuRow` therefore has to leave set when
  // it returns.
  BevelPanel(draw, 40, 284, 599, 336, 8, 15, kMenuFace);
  draw.TextAt("Up/Down choose  Enter start  1-5 or initial start at once", 56, 294, 1, kMenuFace);
  draw.TextAt("Click a program to start it", 56, 314, 1, kMenuFace);
  draw.TextAt("Leave", 478, 314, 1, kMenuFace);
  const MenuRect& esc = kMenuEscButton;
  BevelPanel(draw, esc.x1, esc.y1, esc.x2, esc.y2, 8, 12, 4);
  draw.TextAt("Esc", 546, 306, 15, 4);
  // The keys the window keeps for itself, on a line of their own.
  const std::string window_keys =
      "Window: Alt+Enter full screen  Ctrl+F5 screenshot  Ctrl+F6 sound";
  draw.TextAt(window_keys, Centred(window_keys.size()), 340, 7, kMenuBackground);
}

void DrawMenuNotice(PlanarDrawing& draw, std::string_view line1, std::string_view line2) {
  // The frame is 400 pixels wide, so a line has to stay under 50 characters to fit.
  WindowFrame(draw, 120, 140, 519, 212, kMenuFace);
  Font8(draw.machine());
  draw.TextAt(line1, Centred(line1.size()), 160, 4, kMenuFace);
  draw.TextAt(line2, Centred(line2.size()), 184, 1, kMenuFace);
}

}  // namespace zelvoria
