// A started game on the C++ interface: the program's start-up has run and
// the game screen is drawn, so a test can set up the board and the piece
// and call the game's steps one by one.
#pragma once

#include <string>

#include "blocks/game_loop.h"
#include "blocks/game_screen.h"
#include "blocks/piece_images.h"
#include "blocks/stackrum.h"
#include "tests/blocks/game_harness.h"
#include "tests/blocks/well_checks.h"

namespace zelvoria::testing {

struct PreparedGame {
  explicit PreparedGame(const std::string& script = "", double start_seconds = 36000.0)
      : run(script, start_seconds), game(*run.game) {
    StartStackrum(game);
    StartNewGame(game.values);
    DrawGameScreen(game);
  }

  // Puts settled blocks on the board and the screen.
  void SetBoard(const Board& board) {
    game.board = board;
    DrawBoard(game.draw, board);
  }
  // Makes `piece` the falling piece, drawn.
  void Spawn(const PieceState& piece) {
    game.current = piece;
    game.previous = piece;
    game.landed = false;
    DrawPiece(game, piece);
  }
  // The board with the falling piece settled into it: what the well shows.
  Board Shown() const {
    Board board = game.board;
    SettlePiece(board, game.shapes, game.current);
    return board;
  }
  Image Well() const {
    return run.machine->display().getImage(kWellLeft, kWellTop, kWellRight, 207);
  }

  GameRun run;
  StackrumGame& game;
};

// Rows of a board from text, '.' empty and a digit the shape; the first
// string is row `first_row`.
inline Board BoardRows(int first_row, const std::vector<std::string>& rows) {
  Board board;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    for (int c = 0; c < kWellColumns; ++c) {
      if (rows[k][c] != '.') {
        board.set(c, first_row + static_cast<int>(k), static_cast<int16_t>(rows[k][c] - '0'));
      }
    }
  }
  return board;
}

}  // namespace zelvoria::testing
