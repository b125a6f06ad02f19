#include "blocks/game_loop.h"

#include "blocks/fall_clock.h"
#include "blocks/game_keys.h"
#include "blocks/game_screen.h"
#include "blocks/game_sounds.h"
#include "blocks/piece_images.h"
#include "blocks/row_removal.h"
#include "blocks/score_table_screen.h"
#include "platform/random.h"

namespace zelvoria {

namespace {

enum class PlayEnd { kGameOver, kQuit };

void SetFallDeadline(StackrumGame& game, double from_now_s) {
  game.fall_deadline_s = static_cast<float>(game.machine.timer() + from_now_s);
}

bool FallDue(StackrumGame& game) {
  return DeadlineReached(game.fall_deadline_s, game.machine.timer());
}

// Moves the piece's image from where it is drawn to where the piece is.
void RedrawPiece(StackrumGame& game) {
  DrawPiece(game, game.previous);
  DrawPiece(game, game.current);
  game.previous = game.current;
}

// Reads keys and moves the piece until the fall deadline; false when the
// player quit.
bool KeyLoop(StackrumGame& game) {
  do {
    if (HandleGameKey(game, game.machine.inkey()) == KeyResult::kQuit) return false;
  } while (!FallDue(game));
  return true;
}

// One piece after another until one does not fit or play ends.
PlayEnd PlayGame(StackrumGame& game) {
  SetFallDeadline(game, FallIntervalSeconds(game.values.level));
  for (;;) {
    NewPiece(game);
    if (!Fits(game.board, game.shapes, game.current)) return PlayEnd::kGameOver;
    DrawPiece(game, game.current);
    game.previous = game.current;
    game.landed = false;
    while (!game.landed) {
      if (!KeyLoop(game)) return PlayEnd::kQuit;
      FallStep(game);
    }
    switch (FinishLanding(game)) {
      case MilestoneOutcome::kPlayOn:
        break;
      case MilestoneOutcome::kGameOver:
        return PlayEnd::kGameOver;
      case MilestoneOutcome::kEndOfPlay:
        return PlayEnd::kQuit;
    }
  }
}

}  // namespace

KeyResult HandleGameKey(StackrumGame& game, std::string_view key) {
  const GameKeyAction action = ActionForKey(key);
  if (action == GameKeyAction::kPause || action == GameKeyAction::kQuit) {
    ClearMessagePanel(game);
    if (action == GameKeyAction::kPause) {
      PausePrompt(game);
    } else if (QuitPrompt(game)) {
      return KeyResult::kQuit;
    }
    return KeyResult::kPlayOn;
  }
  if (action == GameKeyAction::kNone) return KeyResult::kPlayOn;
  if (action == GameKeyAction::kDrop) {
    game.current = DroppedPiece(game.board, game.shapes, game.current);
    SetFallDeadline(game, -1.0);
  } else {
    game.current = StepPiece(game.current, action);
  }
  if (Fits(game.board, game.shapes, game.current)) {
    RedrawPiece(game);
  } else {
    game.current = game.previous;
  }
  return KeyResult::kPlayOn;
}

void FallStep(StackrumGame& game) {
  SetFallDeadline(game, FallIntervalSeconds(game.values.level));
  ++game.current.y;
  if (!Fits(game.board, game.shapes, game.current)) {
    game.landed = true;
    game.current = game.previous;
  }
  RedrawPiece(game);
}

MilestoneOutcome FinishLanding(StackrumGame& game) {
  SettlePiece(game.board, game.shapes, game.current);
  RemoveFullRows(game);
  UpdateLevel(game);
  return CheckScoreMilestones(game);
}

void NewPiece(StackrumGame& game) {
  game.current = SpawnPiece(ShapeForRandom(game.machine.random().next()));
  game.machine.playMusic(kNewPieceMusic);
}

void GameLoop(StackrumGame& game) {
  for (;;) {
    StartNewGame(game.values);
    game.board.clear();
    if (SelectLevel(game) < 0) return;
    if (PlayGame(game) == PlayEnd::kQuit) return;
    if (!ShowScoreTable(game)) return;
  }
}

}  // namespace zelvoria
