// The switcher's main screen: the tiled background, the buttons and list
// window, the five visible names and the highlight bar.
#pragma once

#include "switcher/kivetra_run.h"

namespace zelvoria {

// One raised tile of the background, eight lines in colours a and b.
void DrawTile(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int a, int b);
// The grey ground with 16 rows of tiles and the frame around it.
void DrawSwitcherBackground(KivetraRun& run);
// The buttons and the empty list window.
void DrawSwitcherScreen(KivetraRun& run);
// Keeps Top inside the list and draws the five names from Top.
void DrawCandidateWindow(KivetraRun& run);
// The highlight bar at BarY with the selected name on it ("Deleted" in red).
void DrawHighlightBar(KivetraRun& run);
// The bar's line back to the window's grey.
void ClearHighlightBar(KivetraRun& run);

}  // namespace zelvoria
