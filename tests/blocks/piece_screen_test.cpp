// The falling piece on screen: its images, moves, turns and drops drawn by
// exclusive-or.
#include <gtest/gtest.h>

#include <string>

#include "tests/blocks/prepared_game.h"

namespace zelvoria {
namespace {

using testing::BoardRows;
using testing::PreparedGame;
using testing::SameImage;
using testing::ScreenMatchesBoard;

std::string Ext(int scan) {
  return std::string(1, '\0') + static_cast<char>(scan);
}

void ClearWell(StackrumGame& game) {
  game.draw.PanelBox(kWellLeft, kWellTop, kWellRight, 207, 0, 0, 0, 0);
}

TEST(PieceImagesTest, EveryImageShowsExactlyItsBlocks) {
  PreparedGame prepared;
  StackrumGame& game = prepared.game;
  for (int shape = 1; shape <= 8; ++shape) {
    for (int turn = 0; turn < 4; ++turn) {
      const PieceState piece{4, 5, static_cast<int16_t>(shape), static_cast<int16_t>(turn)};
      ClearWell(game);
      DrawPiece(game, piece);
      const Image put = prepared.Well();
      ClearWell(game);
      for (const BoardCell& cell : CoveredCells(game.shapes, piece)) {
        const PixelPoint at = CellPixel(cell.column, cell.row);
        DrawCell(game.draw, at.x, at.y, ShapeColour(shape));
      }
      EXPECT_TRUE(SameImage(put, prepared.Well())) << "shape " << shape << " turn " << turn;
      // Put twice, the image leaves the well as it was.
      DrawPiece(game, piece);
      DrawPiece(game, piece);
      EXPECT_TRUE(SameImage(put, prepared.Well())) << "shape " << shape << " turn " << turn;
    }
  }
}

TEST(PieceImagesTest, StartUpLeavesTheScratchAreaBlackAndColourSixDarkYellow) {
  PreparedGame prepared;
  const Display& display = prepared.run.display();
  EXPECT_EQ(display.palette(6), 14);
  EXPECT_EQ(display.palette(5), 5);  // the rest of the default palette
  EXPECT_EQ(display.palette(14), 62);
  // The block faces: shape 6's colour and its lit edges.
  PieceState piece = SpawnPiece(6);
  prepared.Spawn(piece);
  EXPECT_TRUE(ScreenMatchesBoard(display, prepared.Shown()));
}

TEST(PieceMoveTest, KeysMoveAndTurnThePieceOnScreen) {
  struct Case {
    std::string key;
    PieceState after;  // from {5, 6, 2, 0}
  };
  const Case cases[] = {
      {Ext(77), {6, 6, 2, 0}}, {"M", {6, 6, 2, 0}}, {"m", {6, 6, 2, 0}},  {"6", {6, 6, 2, 0}},
      {Ext(75), {4, 6, 2, 0}}, {"K", {4, 6, 2, 0}}, {"k", {4, 6, 2, 0}},  {"4", {4, 6, 2, 0}},
      {Ext(72), {5, 6, 2, 3}}, {"H", {5, 6, 2, 3}}, {"h", {5, 6, 2, 3}},  {"8", {5, 6, 2, 3}},
      {"5", {5, 6, 2, 3}},     {"A", {5, 6, 2, 0}}, {"\r", {5, 6, 2, 0}}, {Ext(59), {5, 6, 2, 0}},
  };
  for (const Case& c : cases) {
    PreparedGame prepared;
    prepared.Spawn({5, 6, 2, 0});
    EXPECT_EQ(HandleGameKey(prepared.game, c.key), KeyResult::kPlayOn);
    EXPECT_EQ(prepared.game.current, c.after) << "key " << int(c.key.back());
    EXPECT_EQ(prepared.game.previous, c.after);
    EXPECT_TRUE(ScreenMatchesBoard(prepared.run.display(), prepared.Shown()))
        << "key " << int(c.key.back());
  }
}

TEST(PieceMoveTest, StepsThatDoNotFitAreUndoneWithoutASound) {
  const Board blocks = BoardRows(6, {"......1......"});
  struct Case {
    const char* what;
    PieceState piece;
    std::string key;
  };
  const Case cases[] = {
      {"left at column 0", {0, 3, 5, 0}, Ext(75)},
      {"right into column 13", {9, 3, 5, 0}, Ext(77)},
      {"right into a settled block", {2, 6, 5, 0}, Ext(77)},
      {"turn into a settled block", {5, 5, 5, 0}, "H"},
  };
  for (const Case& c : cases) {
    PreparedGame prepared;
    prepared.SetBoard(blocks);
    prepared.Spawn(c.piece);
    const Image before = prepared.Well();
    const std::size_t sounds = prepared.run.sounds.size();
    HandleGameKey(prepared.game, c.key);
    EXPECT_EQ(prepared.game.current, c.piece) << c.what;
    EXPECT_TRUE(SameImage(before, prepared.Well())) << c.what;
    EXPECT_EQ(prepared.run.sounds.size(), sounds) << c.what;
  }
}

TEST(PieceMoveTest, FourInARowCannotTurnOnTheTopRow) {
  PreparedGame prepared;
  StackrumGame& game = prepared.game;
  prepared.Spawn(SpawnPiece(5));
  const Image before = prepared.Well();
  HandleGameKey(game, Ext(72));
  EXPECT_EQ(game.current, SpawnPiece(5));
  EXPECT_TRUE(SameImage(before, prepared.Well()));
  // One row lower it stands up in column 6 (turn 3: a column at X + 1).
  FallStep(game);
  EXPECT_FALSE(game.landed);
  HandleGameKey(game, Ext(72));
  EXPECT_EQ(game.current, (PieceState{5, 1, 5, 3}));
  EXPECT_TRUE(ScreenMatchesBoard(prepared.run.display(), prepared.Shown()));
  EXPECT_EQ(prepared.Shown().at(6, 0), 5);
  EXPECT_EQ(prepared.Shown().at(6, 3), 5);
}

TEST(PieceMoveTest, DropStandsOnTheStackAndIsDueAtOnce) {
  PreparedGame prepared;
  StackrumGame& game = prepared.game;
  prepared.SetBoard(BoardRows(15, {"....3........"}));
  prepared.Spawn(SpawnPiece(6));  // square in columns 6-7: falls to the floor
  HandleGameKey(game, " ");
  EXPECT_EQ(game.current, (PieceState{5, 18, 6, 0}));
  EXPECT_TRUE(ScreenMatchesBoard(prepared.run.display(), prepared.Shown()));
  // The fall step comes at once and lands the piece where it stands.
  FallStep(game);
  EXPECT_TRUE(game.landed);
  EXPECT_EQ(game.current, (PieceState{5, 18, 6, 0}));
  EXPECT_TRUE(ScreenMatchesBoard(prepared.run.display(), prepared.Shown()));

  // A piece resting on something keeps its row.
  PreparedGame resting;
  resting.SetBoard(BoardRows(12, {"....3........"}));
  resting.Spawn({3, 10, 6, 0});  // square over column 4 at rows 10-11
  HandleGameKey(resting.game, std::string(1, '2'));
  EXPECT_EQ(resting.game.current.y, 10);
}

TEST(PieceMoveTest, PieceFallsOneRowPerStepUntilItLands) {
  PreparedGame prepared;
  StackrumGame& game = prepared.game;
  prepared.Spawn(SpawnPiece(1));  // two blocks in column 6, rows 0-1
  for (int step = 1; step <= 18; ++step) {
    FallStep(game);
    ASSERT_FALSE(game.landed) << step;
    ASSERT_EQ(game.current.y, step);
  }
  EXPECT_TRUE(ScreenMatchesBoard(prepared.run.display(), prepared.Shown()));
  FallStep(game);
  EXPECT_TRUE(game.landed);
  EXPECT_EQ(game.current.y, 18);
  EXPECT_TRUE(ScreenMatchesBoard(prepared.run.display(), prepared.Shown()));
}

}  // namespace
}  // namespace zelvoria
