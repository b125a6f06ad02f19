// What a key read during play does. Keys arrive as the machine reads them:
// empty, one character, or character 0 followed by the scan code.
#pragma once

#include <string>
#include <string_view>

#include "blocks/piece.h"

namespace zelvoria {

enum class GameKeyAction {
  kNone,   // no key, or a key the game does not use
  kPause,  // "P"
  kQuit,   // "Q" or Esc
  kDrop,   // Down, "2", Space
  kRight,  // Right, M, "6"
  kLeft,   // Left, K, "4"
  kTurn,   // Up, H, "8", "5"
};

// Upper case of the letters a-z only; every other byte (scan codes too)
// stays as it is.
std::string UpperCase(std::string_view text);

// The action of a key as read. The whole text is put in upper case first
// and the action follows the code of its last character, so an extended
// key acts by its scan code.
GameKeyAction ActionForKey(std::string_view key);

// The piece after a sideways step or a turn (a quarter turn counter-clockwise
// on screen); other actions leave it as it is. Whether it fits is the
// caller's test.
PieceState StepPiece(PieceState piece, GameKeyAction action);

}  // namespace zelvoria
