// The look of one block, the 32 piece images built from it at start-up, and
// putting a piece image on the well by exclusive-or.
#pragma once

#include "blocks/stackrum_game.h"

namespace zelvoria {

// A block in colour `colour` in the 13 x 8 cell whose top-left pixel is
// (cx, cy); the cell's top row and left column stay background.
void DrawCell(PlanarDrawing& draw, int cx, int cy, int colour);

// Draws every shape in its four turns on the (hidden) drawing page, captures
// them into game.piece_images, leaves the page black, and turns palette
// entry 6 into a dark yellow.
void BuildPieceImages(StackrumGame& game);

// Puts the piece's image at its place by exclusive-or: drawing the same
// piece twice erases it.
void DrawPiece(StackrumGame& game, const PieceState& piece);

}  // namespace zelvoria
