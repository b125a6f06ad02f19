// The bevelled widgets: fixed sequences of the toolkit's panels and lines
// whose coordinates are offsets from the rectangle passed in. Later lines
// overwrite earlier ones, so the order below decides the corner colours.
#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

constexpr int kBlack = 0;
constexpr int kLightGrey = 7;
constexpr int kDarkGrey = 8;
constexpr int kWhite = 15;
constexpr int kNoFill = -1;

void row(PlanarDrawing& draw, int y, int xa, int xb, int colour) {
  draw.PlaneLine(xa, y, xb, y, colour);
}

void column(PlanarDrawing& draw, int x, int ya, int yb, int colour) {
  draw.PlaneLine(x, ya, x, yb, colour);
}

// A one-pixel rectangle outline through both corners.
void outline(PlanarDrawing& draw, int xa, int ya, int xb, int yb, int colour) {
  draw.PanelBox(xa + 1, ya + 1, xb - 1, yb - 1, colour, kNoFill, 1, 1);
}

void filledRectangle(PlanarDrawing& draw, int xa, int ya, int xb, int yb, int colour) {
  draw.PanelBox(xa, ya, xb, yb, colour, colour, 0, 0);
}

// The two-pixel bottom and left edges in A, then the two-pixel top and
// three-pixel right edges in B, which end in diagonal joints.
void bevelEdges(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int colour_a, int colour_b) {
  row(draw, y2, x1, x2, colour_a);
  row(draw, y2 - 1, x1, x2 - 1, colour_a);
  column(draw, x1, y1, y2, colour_a);
  column(draw, x1 + 1, y1 + 1, y2, colour_a);

  row(draw, y1, x1, x2, colour_b);
  row(draw, y1 + 1, x1 + 1, x2, colour_b);
  column(draw, x2, y1 + 2, y2, colour_b);
  column(draw, x2 - 1, y1 + 2, y2 - 1, colour_b);
  column(draw, x2 - 2, y1 + 2, y2 - 2, colour_b);
}

}  // namespace

void BevelFrame(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int colour_a, int colour_b) {
  outline(draw, x1 - 1, y1 - 1, x2 + 1, y2 + 1, kBlack);
  bevelEdges(draw, x1, y1, x2, y2, colour_a, colour_b);
}

void BevelPanel(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int colour_a, int colour_b,
                int fill) {
  outline(draw, x1 - 1, y1 - 1, x2 + 1, y2 + 1, kBlack);
  filledRectangle(draw, x1 + 2, y1 + 2, x2 - 3, y2 - 2, fill);
  bevelEdges(draw, x1, y1, x2, y2, colour_a, colour_b);
}

void WindowFrame(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int fill) {
  draw.PanelBox(x1, y1, x2, y2, kLightGrey, fill, 0, 0);
  for (int k = 1; k <= 3; ++k) column(draw, x2 + k, y1 - k, y2 + k, kWhite);
  for (int k = 1; k <= 3; ++k) row(draw, y1 - k, x1 - k, x2 + 3, kWhite);
  for (int k = 1; k <= 3; ++k) column(draw, x1 - k, y1 - k, y2 + 3, kDarkGrey);
  for (int k = 1; k <= 3; ++k) row(draw, y2 + k, x1 - 3, x2 + k, kDarkGrey);
}

void FramedWell(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int fill, int colour_c,
                int /*unused*/, int no_fill, WellOutline outline_colour) {
  // The inner area's top and right edges: black on a dark-grey fill, where
  // dark grey would not show.
  const int colour_d = fill == kDarkGrey ? kBlack : kDarkGrey;
  if (no_fill != 1) draw.PanelBox(x1 + 8, y1 + 7, x2 - 8, y2 - 7, kLightGrey, fill, 0, 0);
  outline(draw, x1 - 1, y1 - 1, x2 + 1, y2 + 1, static_cast<int>(outline_colour));
  // The light-grey ring covering (x1, y1)-(x2 - 1, y2).
  draw.PanelBox(x1 + 7, y1 + 7, x2 - 8, y2 - 7, kLightGrey, kNoFill, 7, 7);

  row(draw, y1, x1, x2, kWhite);
  column(draw, x2, y1, y2, kWhite);
  column(draw, x1, y1 + 1, y2, colour_c);
  row(draw, y2, x1, x2 - 1, colour_c);
  if (outline_colour == WellOutline::kBlack) {
    // These copies go over their black outline once more; nothing changes.
    column(draw, x1 - 1, y1 + 1, y2, kBlack);
    row(draw, y2 + 1, x1 - 1, x2 - 1, kBlack);
  }

  row(draw, y1 + 6, x1 + 7, x2 - 7, colour_d);
  column(draw, x2 - 7, y1 + 7, y2 - 6, colour_d);
  row(draw, y2 - 6, x1 + 7, x2 - 8, kWhite);
  column(draw, x1 + 7, y1 + 7, y2 - 7, kWhite);
}

}  // namespace zelvoria
