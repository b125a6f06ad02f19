// Draws a planar image straight into display memory: one plane at a time
// through the sequencer's map mask, the edges of each row under the graphics
// controller's bit mask.
#pragma once

#include "platform/machine.h"
#include "slots/plane_image.h"
#include "toolkit/planar_drawing.h"

namespace zelvoria {

// The image with its top-left pixel at (x1, y1), covering exactly x1..x2,
// y1..y2 on the drawing page. The rectangle alone sets how much is drawn and
// how the data is stepped through: M = (x2 - x1) / 8 + 1 image bytes per
// plane row, shifted right by x1 mod 8. Pixels whose image bytes lie beyond
// the allocated image are left as they were, as are rows off the screen. The
// planes drawn are those of the header's mask (all four when it is 0);
// afterwards all planes are enabled and the bit mask is FFh again.
void PutPlaneImage(PlanarDrawing& draw, const PlaneImage& image, int x1, int y1, int x2, int y2);

}  // namespace zelvoria
