// Everything the game keeps for one run of the program: the machine it runs
// on, the drawing it does, the board, the falling piece, the score values and
// the 32 piece images.
#pragma once

#include <cstdint>
#include <vector>

#include "blocks/board.h"
#include "blocks/game_values.h"
#include "blocks/piece.h"
#include "blocks/shape_table.h"
#include "platform/machine.h"
#include "platform/video/display.h"
#include "toolkit/planar_drawing.h"

namespace zelvoria {

struct StackrumGame {
  explicit StackrumGame(Machine& m) : machine(m), draw(m) {}

  Machine& machine;
  PlanarDrawing draw;
  ShapeTable shapes;
  Board board;
  PieceState current;
  PieceState previous;  // where the piece image is drawn now
  GameValues values;
  float fall_deadline_s = 0;  // on the seconds-since-midnight clock
  bool landed = false;
  std::vector<Image> piece_images;  // (shape - 1) x 4 + turn
  uint8_t saved_keyboard_flags = 0;
};

}  // namespace zelvoria
