#include <gtest/gtest.h>

#include "blocks/well_geometry.h"

namespace zelvoria {
namespace {

TEST(WellGeometryTest, CellsAndImageOrigins) {
  EXPECT_EQ(CellPixel(0, 0), (PixelPoint{338, 48}));
  EXPECT_EQ(CellPixel(12, 19), (PixelPoint{494, 200}));
  EXPECT_EQ(PieceImageOrigin(PieceState{5, 0, 3, 0}), (PixelPoint{403, 48}));
  EXPECT_EQ(PieceImageOrigin(PieceState{5, 0, 3, 2}), (PixelPoint{403, 48}));
  EXPECT_EQ(PieceImageOrigin(PieceState{5, 3, 3, 1}), (PixelPoint{416, 64}));
  EXPECT_EQ(PieceImageOrigin(PieceState{5, 3, 3, 3}), (PixelPoint{416, 64}));
}

TEST(WellGeometryTest, CaptureRectangles) {
  const ShapeTable shapes = LoadShapeTable();
  struct Case {
    int shape;
    int turn;
    PixelRect rect;  // for the anchor (22, 7)
  };
  const Case cases[] = {
      {5, 0, {286, 56, 338, 72}},  // four in a row: 53 x 17
      {5, 1, {299, 48, 325, 80}},  // standing: 27 x 33
      {5, 2, {286, 56, 338, 72}}, {5, 3, {299, 48, 325, 80}},
      {1, 0, {286, 56, 312, 72}},  // the two blocks sit in frame column 1
      {1, 2, {286, 56, 325, 72}},  // f = 1: to 13 (A + 3)
      {1, 3, {299, 48, 325, 72}},  // 8 (B + 2)
      {3, 0, {286, 56, 338, 72}},  // .### reaches column 3
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PieceCaptureRect(shapes, c.shape, c.turn, 22, 7), c.rect)
        << "shape " << c.shape << " turn " << c.turn;
  }
}

// Every block drawn at the scratch anchor lies inside the captured
// rectangle, whose top-left corner is where the piece image is put, and
// the rectangle's last column and row are free of blocks.
TEST(WellGeometryTest, CapturesHoldTheirBlocksAndAlignWithTheScreen) {
  const ShapeTable shapes = LoadShapeTable();
  for (int shape = 1; shape <= 8; ++shape) {
    for (int turn = 0; turn < 4; ++turn) {
      const BoardCell anchor = ScratchAnchor(shape, turn);
      const PixelRect rect = PieceCaptureRect(shapes, shape, turn, anchor.column, anchor.row);
      const PieceState piece{static_cast<int16_t>(anchor.column), static_cast<int16_t>(anchor.row),
                             static_cast<int16_t>(shape), static_cast<int16_t>(turn)};
      const PixelPoint origin = PieceImageOrigin(piece);
      EXPECT_EQ(rect.x1, origin.x - kWellLeft) << shape << "/" << turn;
      EXPECT_EQ(rect.y1, origin.y - kWellTop) << shape << "/" << turn;
      int max_x = 0, max_y = 0;
      for (const BoardCell& cell : CoveredCells(shapes, piece)) {
        const int x = 13 * cell.column, y = 8 * cell.row;
        EXPECT_GE(x, rect.x1);
        EXPECT_GE(y, rect.y1);
        max_x = std::max(max_x, x + 12);
        max_y = std::max(max_y, y + 7);
      }
      EXPECT_LT(max_x, rect.x2) << shape << "/" << turn;
      EXPECT_LT(max_y, rect.y2) << shape << "/" << turn;
      // Inside the scratch area that the build clears.
      EXPECT_GE(rect.x1, 148);
      EXPECT_LE(rect.x2, 521);
      EXPECT_GE(rect.y1, 38);
      EXPECT_LE(rect.y2, 217);
    }
  }
}

}  // namespace
}  // namespace zelvoria
