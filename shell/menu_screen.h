// The start menu's screen in the 640 x 350 graphics mode: the suite's name
// on a title panel, one raised panel per program (its number, its name with
// the initial in red, a line of description), the chosen one sunken and
// cyan, and a key panel with an Esc button at the foot.
#pragma once

#include <string_view>
#include <vector>

#include "shell/suite_programs.h"
#include "toolkit/planar_drawing.h"

namespace zelvoria {

struct MenuRect {
  int x1, y1, x2, y2;
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

inline constexpr int kMenuRows = 5;  // entries shown at once: four programs and the prompt
inline constexpr int kMenuBackground = 1;
inline constexpr int kMenuFace = 7;
inline constexpr int kMenuChosenFace = 3;
inline constexpr MenuRect kMenuEscButton{532, 298, 583, 322};

// The panel of program `index` (0 to kMenuRows - 1).
MenuRect MenuRowRect(int index);

// What a click at (x, y) hits: a program's index, kMenuHitEsc, or kMenuHitNone.
inline constexpr int kMenuHitNone = -1;
inline constexpr int kMenuHitEsc = -2;
int MenuHit(int x, int y, int program_count);

// The whole menu with program `chosen` marked.
void DrawMenu(PlanarDrawing& draw, const std::vector<SuiteProgram>& programs, int chosen);
// One program's panel, chosen or not.
void DrawMenuRow(PlanarDrawing& draw, const SuiteProgram& program, int index, bool chosen);
// A panel over the middle of the menu with two lines of text.
void DrawMenuNotice(PlanarDrawing& draw, std::string_view line1, std::string_view line2);

}  // namespace zelvoria
