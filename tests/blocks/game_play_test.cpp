// Whole runs of the program from scripts: start-up, level choice, the key
// loop and its fall timer, prompts, game over and the program end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "blocks/game_loop.h"
#include "blocks/game_screen.h"
#include "blocks/game_sounds.h"
#include "blocks/stackrum.h"
#include "tests/blocks/game_harness.h"
#include "tests/blocks/well_checks.h"

namespace zelvoria {
namespace {

using testing::GameRun;
using testing::SameImage;
using testing::ScreenMatchesBoard;

// The program from start to end; true when it ended itself.
bool RunProgram(GameRun& run) {
  return run.run([&] {
    StartStackrum(*run.game);
    GameLoop(*run.game);
    EndStackrum(*run.game);
  });
}

Board ShownBoard(const StackrumGame& game) {
  Board board = game.board;
  SettlePiece(board, game.shapes, game.current);
  return board;
}

int Plays(const GameRun& run, const char* music) {
  const std::vector<std::string> played = run.music();
  return static_cast<int>(std::count(played.begin(), played.end(), std::string(music)));
}

Image MessagePanel(Display& display) {
  return display.getImage(157, 127, 308, 212);
}

// The message panel with the key list, from a run of its own.
Image GameKeysPanel() {
  GameRun reference("");
  reference.run([&] {
    StartStackrum(*reference.game);
    DrawGameScreen(*reference.game);
    ShowGameKeys(*reference.game);
  });
  return MessagePanel(reference.display());
}

TEST(GamePlayTest, APieceSpawnsInColumnsFiveToEightAndRowsZeroToOne) {
  GameRun run("wait 0.5\nkey 0\nwait 0.3\n");
  EXPECT_FALSE(RunProgram(run));
  const StackrumGame& game = *run.game;
  EXPECT_EQ(game.current.x, 5);
  EXPECT_EQ(game.current.y, 0);
  EXPECT_EQ(game.current.turn, 0);
  const Display& display = run.display();
  for (int y = kWellTop; y <= 207; ++y) {
    for (int x = kWellLeft; x <= kWellRight; ++x) {
      if (display.point(x, y) == 0) continue;
      EXPECT_TRUE(x >= 338 + 13 * 5 && x < 338 + 13 * 9 && y < 48 + 16) << x << "," << y;
    }
  }
  EXPECT_TRUE(ScreenMatchesBoard(display, ShownBoard(game)));
  EXPECT_EQ(run.music().back(), kNewPieceMusic);
}

TEST(GamePlayTest, ADropSettlesAtOnce) {
  GameRun run("wait 0.5\nkey 0\nwait 0.2\nkey space\nwait 0.1\n");
  RunProgram(run);
  const StackrumGame& game = *run.game;
  // The first piece lies on the floor and the next one has just come.
  int settled = 0;
  for (int r = 0; r < kWellRows; ++r) {
    for (int c = 0; c < kWellColumns; ++c) {
      if (game.board.at(c, r) == 0) continue;
      ++settled;
      EXPECT_GE(r, 18);
    }
  }
  EXPECT_GE(settled, 2);
  EXPECT_EQ(game.current.y, 0);
  EXPECT_TRUE(ScreenMatchesBoard(run.display(), ShownBoard(game)));
  EXPECT_EQ(Plays(run, kNewPieceMusic), 2);
}

TEST(GamePlayTest, FallSpeedFollowsTheLevel) {
  struct Case {
    char level;
    double seconds;
    int min_row;
    int max_row;
  };
  // The clock steps 1/18.2 s, so 0.1 s falls come every two steps.
  const Case cases[] = {{'0', 3.5, 3, 3}, {'1', 2.4, 4, 4}, {'9', 1.0, 8, 10}};
  for (const Case& c : cases) {
    GameRun run("wait 0.5\nkey " + std::string(1, c.level) + "\nwait " + std::to_string(c.seconds) +
                "\n");
    RunProgram(run);
    EXPECT_GE(run.game->current.y, c.min_row) << "level " << c.level;
    EXPECT_LE(run.game->current.y, c.max_row) << "level " << c.level;
  }
}

TEST(GamePlayTest, PiecesKeepFallingAcrossMidnight) {
  // Started 1.5 s before midnight: the falls due just after it still come.
  GameRun run("wait 0.3\nkey 0\nwait 4\n", 86398.0);
  RunProgram(run);
  EXPECT_GE(run.game->current.y, 3);
  EXPECT_LE(run.game->current.y, 4);
}

TEST(GamePlayTest, EscOrQAtTheLevelChoiceEndsTheProgram) {
  for (const char* key : {"esc", "q", "Q"}) {
    GameRun run(std::string("wait 0.3\nkey ") + key + "\nwait 0.1\n");
    EXPECT_TRUE(RunProgram(run)) << key;
    EXPECT_FALSE(run.drive.exists("SCORE.KVT")) << key;
    EXPECT_EQ(run.music().back(), kFanfareMusic) << key;
  }
}

TEST(GamePlayTest, OtherKeysAtTheLevelChoiceAreIgnored) {
  GameRun run("wait 0.3\nkey a\nkey enter\nkey f1\nkey space\nwait 0.2\n");
  EXPECT_FALSE(RunProgram(run));
  EXPECT_EQ(Plays(run, kNewPieceMusic), 0);
}

TEST(GamePlayTest, QuitPromptConfirmedEndsWithoutTheScoreTable) {
  for (const char* quit : {"esc", "q"}) {
    for (const char* answer : {"y", "Y", "esc"}) {
      GameRun run(std::string("wait 0.3\nkey 0\nwait 0.2\nkey ") + quit + "\nwait 0.2\nkey " +
                  answer + "\nwait 0.1\n");
      EXPECT_TRUE(RunProgram(run)) << quit << " " << answer;
      EXPECT_FALSE(run.drive.exists("SCORE.KVT"));
      EXPECT_EQ(run.tones(), (std::vector<std::string>{"1600 2", "1000 0.75"}));
    }
  }
}

TEST(GamePlayTest, QuitPromptAnsweredOtherwiseReturnsToTheGame) {
  const Image keys = GameKeysPanel();
  for (const char* answer : {"n", "enter", "x"}) {
    GameRun run(std::string("wait 0.3\nkey 0\nwait 0.2\nkey esc\nwait 0.2\nkey ") + answer +
                "\nwait 1.5\n");
    EXPECT_FALSE(RunProgram(run)) << answer;
    EXPECT_TRUE(SameImage(MessagePanel(run.display()), keys)) << answer;
    EXPECT_GE(run.game->current.y, 1) << answer;  // the piece falls again
  }
}

TEST(GamePlayTest, PauseHoldsThePieceUntilAKey) {
  GameRun paused("wait 0.3\nkey 0\nwait 0.2\nkey p\nwait 3\n");
  EXPECT_FALSE(RunProgram(paused));
  EXPECT_EQ(paused.game->current.y, 0);
  EXPECT_EQ(paused.tones(), (std::vector<std::string>{"1100 0.75"}));
  // "Paused" in yellow where the key list has none.
  const Image band = paused.display().getImage(207, 175, 254, 188);
  EXPECT_GT(std::count(band.pixels.begin(), band.pixels.end(), 14), 20);

  // After the pause the deadline has passed: one row down at once.
  GameRun resumed("wait 0.3\nkey 0\nwait 0.2\nkey p\nwait 3\nkey x\nwait 0.02\n");
  RunProgram(resumed);
  EXPECT_EQ(resumed.game->current.y, 1);
  EXPECT_TRUE(SameImage(MessagePanel(resumed.display()), GameKeysPanel()));
}

TEST(GamePlayTest, NumLockIsOnWhilePlayingAndRestoredAtTheEnd) {
  struct Case {
    uint8_t at_start;
    uint8_t while_playing;
    uint8_t at_end;
  };
  const Case cases[] = {
      {0x00, 0x20, 0x00},
      {0x20, 0x20, 0x20},
      {0x56, 0x76, 0x40},  // Shift, Ctrl and Scroll Lock cleared, Caps Lock kept
      {0xC0, 0xE0, 0xC0},  // Caps Lock and Insert kept
  };
  for (const Case& c : cases) {
    GameRun playing("wait 0.3\n");
    playing.machine->setKeyboardFlags(c.at_start);
    RunProgram(playing);
    EXPECT_EQ(playing.machine->keyboardFlags(), c.while_playing);

    GameRun ended("wait 0.3\nkey esc\nwait 0.1\n");
    ended.machine->setKeyboardFlags(c.at_start);
    EXPECT_TRUE(RunProgram(ended));
    EXPECT_EQ(ended.machine->keyboardFlags(), c.at_end);
  }
}

TEST(GamePlayTest, ANumberPadDigitDropsWithNumLockOn) {
  GameRun run("wait 0.5\nkey 0\nwait 0.2\nkey kp2\nwait 0.1\n");
  RunProgram(run);
  EXPECT_EQ(Plays(run, kNewPieceMusic), 2);
}

TEST(GamePlayTest, StartUpShowsTheEmblemAndPlaysItsMusic) {
  GameRun run("wait 0.3\n");
  RunProgram(run);
  const Display& display = run.display();
  struct Pixel {
    int x, y, colour;
  };
  const Pixel pixels[] = {
      {246, 236, 7},  {252, 244, 7},  {247, 241, 2},  {250, 238, 15},
      {249, 237, 10}, {251, 242, 10}, {250, 239, 10}, {246, 235, 15},
      {253, 240, 15}, {245, 240, 8},  {250, 245, 8},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(display.point(p.x, p.y), p.colour) << p.x << "," << p.y;
  EXPECT_EQ(display.shownPage(), 0);
  EXPECT_EQ(run.music().front(), kFanfareMusic);
}

TEST(GamePlayTest, AWholeGameEndsInTheScoreTableAndPlaysAgain) {
  // Level 9 and drops pile the pieces up until one does not fit; the drops
  // left over close the table and are ignored by the play-again question.
  std::string script = "wait 0.3\nkey 9\n";
  for (int i = 0; i < 40; ++i) script += "wait 0.05\nkey space\n";
  GameRun run(script + "wait 0.3\nkey y\nwait 0.3\n");
  EXPECT_FALSE(RunProgram(run));
  EXPECT_EQ(Plays(run, kGameOverMusic), 1);
  EXPECT_EQ(run.drive.bytes("SCORE.KVT"), std::string(200, ' '));  // score 0: nothing entered
  // A new game waits at the level choice with an empty well.
  EXPECT_EQ(run.game->values.score, 0);
  EXPECT_TRUE(ScreenMatchesBoard(run.display(), Board{}));
  EXPECT_TRUE(ScreenMatchesBoard(run.display(), run.game->board));
}

}  // namespace
}  // namespace zelvoria
