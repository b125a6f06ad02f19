#include "blocks/game_keys.h"

namespace zelvoria {

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

GameKeyAction ActionForKey(std::string_view key) {
  const std::string k = UpperCase(key);
  if (k == "P") return GameKeyAction::kPause;
  if (k == "Q" || k == "\x1b") return GameKeyAction::kQuit;
  // The code of the last character of character 0 followed by the key.
  const int code = k.empty() ? 0 : static_cast<unsigned char>(k.back());
  switch (code) {
    case 80:  // Down arrow
    case 50:  // "2"
    case 32:  // Space
      return GameKeyAction::kDrop;
    case 77:  // Right arrow, M
    case 54:  // "6"
      return GameKeyAction::kRight;
    case 75:  // Left arrow, K
    case 52:  // "4"
      return GameKeyAction::kLeft;
    case 72:  // Up arrow, H
    case 56:  // "8"
    case 53:  // "5"
      return GameKeyAction::kTurn;
    default:
      return GameKeyAction::kNone;
  }
}

PieceState StepPiece(PieceState piece, GameKeyAction action) {
  switch (action) {
    case GameKeyAction::kRight:
      ++piece.x;
      break;
    case GameKeyAction::kLeft:
      --piece.x;
      break;
    case GameKeyAction::kTurn:
      piece.turn = static_cast<int16_t>((piece.turn + 3) % 4);
      break;
    default:
      break;
  }
  return piece;
}

}  // namespace zelvoria
