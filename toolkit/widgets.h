// The suite's common look: bevelled frames and panels for buttons, windows
// with a wide three-pixel frame, and recessed message panels.
#pragma once

#include "toolkit/planar_drawing.h"

namespace zelvoria {

// Raised or sunken edge around a rectangle: colour_a bottom and left,
// colour_b top and right.
void BevelFrame(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int colour_a, int colour_b);
// The same with the inside filled.
void BevelPanel(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int colour_a, int colour_b,
                int fill);
// A filled window (fill < 0: no fill) with a three-pixel frame, white on top
// and right, dark grey on the left and bottom.
void WindowFrame(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int fill);

// The outline colour of a message panel: the calendar's copy draws it dark
// grey, the slot machine's and the switcher's black.
enum class WellOutline { kDarkGrey = 8, kBlack = 0 };

// A message panel: a wide light-grey frame around a recessed inner area.
// `unused` is accepted and ignored as the programs pass it; no_fill 1 leaves
// the inner area as it was.
void FramedWell(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int fill, int colour_c,
                int unused, int no_fill, WellOutline outline);

}  // namespace zelvoria
