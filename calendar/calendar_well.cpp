/*
 * Draws the calendar's message panel by handing FramedWell one fixed set of outline settings.
 */
#include "calendar/calendar_well.h"

#include "toolkit/widgets.h"

namespace zelvoria {

void CalendarWell(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int fill) {
  FramedWell(draw, x1, y1, x2, y2, fill, 8, 0, 0, WellOutline::kDarkGrey);
}

}  // namespace zelvoria
