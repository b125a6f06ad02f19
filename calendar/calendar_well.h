// The calendar's message panel: the toolkit's framed well with the dark
// grey outline and dark grey outer left and bottom edges.
#pragma once

#include "toolkit/planar_drawing.h"

namespace zelvoria {

void CalendarWell(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int fill);

}  // namespace zelvoria
