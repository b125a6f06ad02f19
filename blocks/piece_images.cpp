#include "blocks/piece_images.h"

#include "blocks/well_geometry.h"

namespace zelvoria {

namespace {

constexpr int kScratchX1 = 148, kScratchY1 = 38, kScratchX2 = 521, kScratchY2 = 217;
constexpr int kDarkYellowEga = 14;  // red 2/3, green 2/3, blue 1/3

void ClearScratch(PlanarDrawing& draw) {
  draw.PanelBox(kScratchX1, kScratchY1, kScratchX2, kScratchY2, 0, 0, 0, 0);
}

}  // namespace

void DrawCell(PlanarDrawing& draw, int cx, int cy, int colour) {
  draw.PanelBox(cx + 2, cy + 2, cx + 11, cy + 6, 0, colour, 0, 0);
  draw.PlaneLine(cx + 1, cy + 1, cx + 12, cy + 1, colour + 8);
  draw.PlaneLine(cx + 1, cy + 1, cx + 1, cy + 7, colour + 8);
  draw.PanelBox(cx + 4, cy + 4, cx + 9, cy + 4, 0, colour + 3, 0, 0);
  draw.PlaneLine(cx + 2, cy + 2, cx + 11, cy + 6, colour + 8);
  draw.PlaneLine(cx + 11, cy + 2, cx + 2, cy + 6, colour + 8);
}

void BuildPieceImages(StackrumGame& game) {
  Display& display = game.machine.display();
  game.piece_images.assign(kShapeCount * 4, Image{});
  ClearScratch(game.draw);
  for (int shape = 1; shape <= kShapeCount; ++shape) {
    const int colour = ShapeColour(shape);
    for (int turn = 0; turn < 4; ++turn) {
      const BoardCell anchor = ScratchAnchor(shape, turn);
      const PieceState piece{static_cast<int16_t>(anchor.column), static_cast<int16_t>(anchor.row),
                             static_cast<int16_t>(shape), static_cast<int16_t>(turn)};
      for (const BoardCell& cell : CoveredCells(game.shapes, piece)) {
        DrawCell(game.draw, kCellWidth * cell.column, kCellHeight * cell.row, colour);
      }
      const PixelRect r = PieceCaptureRect(game.shapes, shape, turn, anchor.column, anchor.row);
      game.piece_images[(shape - 1) * 4 + turn] = display.getImage(r.x1, r.y1, r.x2, r.y2);
    }
    if (shape % 4 == 0) ClearScratch(game.draw);
  }
  display.resetPalette();
  display.setPalette(6, kDarkYellowEga);
}

void DrawPiece(StackrumGame& game, const PieceState& piece) {
  const PixelPoint at = PieceImageOrigin(piece);
  game.machine.display().putImage(at.x, at.y, game.piece_images[(piece.shape - 1) * 4 + piece.turn],
                                  PutMode::kXor);
}

}  // namespace zelvoria
