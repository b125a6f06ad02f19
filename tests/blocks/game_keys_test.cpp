#include <gtest/gtest.h>

#include <string>

#include "blocks/game_keys.h"

namespace zelvoria {
namespace {

std::string Extended(int scan) {
  return std::string(1, '\0') + static_cast<char>(scan);
}

TEST(GameKeysTest, KeyTable) {
  struct Case {
    std::string key;
    GameKeyAction action;
  };
  const Case cases[] = {
      {"", GameKeyAction::kNone},
      {Extended(80), GameKeyAction::kDrop},  // Down
      {"2", GameKeyAction::kDrop},
      {" ", GameKeyAction::kDrop},
      {Extended(77), GameKeyAction::kRight},  // Right
      {"M", GameKeyAction::kRight},
      {"m", GameKeyAction::kRight},
      {"6", GameKeyAction::kRight},
      {Extended(75), GameKeyAction::kLeft},  // Left
      {"K", GameKeyAction::kLeft},
      {"k", GameKeyAction::kLeft},
      {"4", GameKeyAction::kLeft},
      {Extended(72), GameKeyAction::kTurn},  // Up
      {"H", GameKeyAction::kTurn},
      {"h", GameKeyAction::kTurn},
      {"8", GameKeyAction::kTurn},
      {"5", GameKeyAction::kTurn},
      {"P", GameKeyAction::kPause},
      {"p", GameKeyAction::kPause},
      {"Q", GameKeyAction::kQuit},
      {"q", GameKeyAction::kQuit},
      {"\x1b", GameKeyAction::kQuit},
      {"\r", GameKeyAction::kNone},  // Enter
      {"A", GameKeyAction::kNone},
      {"x", GameKeyAction::kNone},
      {"0", GameKeyAction::kNone},
      {Extended(59), GameKeyAction::kNone},  // F1
      {Extended(71), GameKeyAction::kNone},  // Home
      {Extended(83), GameKeyAction::kNone},  // Delete
      // An extended key is converted to upper case as a whole: the scan code
      // of Alt-F1 (68h, "h") reads as "H" and turns the piece.
      {Extended(0x68), GameKeyAction::kTurn},
      // Extended "P" (Down) and "Q" (PgDn) are not the letters.
      {Extended('Q'), GameKeyAction::kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActionForKey(c.key), c.action)
        << "key of " << c.key.size() << " bytes, last " << (c.key.empty() ? -1 : int(c.key.back()));
  }
}

TEST(GameKeysTest, UpperCaseTouchesOnlyLetters) {
  EXPECT_EQ(UpperCase("abz{`AZ9"), "ABZ{`AZ9");
  EXPECT_EQ(UpperCase(std::string("\0k", 2)), std::string("\0K", 2));
  EXPECT_EQ(UpperCase("\x87"), "\x87");  // code page 437 letters stay
}

TEST(GameKeysTest, StepsAndTurns) {
  const PieceState start{5, 3, 2, 0};
  EXPECT_EQ(StepPiece(start, GameKeyAction::kRight), (PieceState{6, 3, 2, 0}));
  EXPECT_EQ(StepPiece(start, GameKeyAction::kLeft), (PieceState{4, 3, 2, 0}));
  EXPECT_EQ(StepPiece(start, GameKeyAction::kNone), start);
  // Each turn is a quarter turn counter-clockwise: 0, 3, 2, 1, 0.
  PieceState piece = start;
  const int expected_turns[] = {3, 2, 1, 0};
  for (int expected : expected_turns) {
    piece = StepPiece(piece, GameKeyAction::kTurn);
    EXPECT_EQ(piece.turn, expected);
    EXPECT_EQ(piece.x, 5);
    EXPECT_EQ(piece.y, 3);
  }
}

}  // namespace
}  // namespace zelvoria
