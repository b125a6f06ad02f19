#include "slots/totals.h"

#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

constexpr int kFarewellSeconds = 5;
// Our own text: the game had no message for a high score it could not keep.
constexpr const char* kScoreNotSaved = "But your score could not be saved!";
constexpr int kScoreNotSavedX = 310 - 34 * 8 / 2;  // centred in the panel

void Panel(CorrazoGame& game, int x1, int y1, int x2, int y2, int fill, int line) {
  FramedWell(game.draw, x1, y1, x2, y2, fill, line, 0, 0, WellOutline::kBlack);
}

}  // namespace

std::string Dollars(int value) {
  return "$" + std::to_string(value);
}

void ShowTotals(CorrazoGame& game) {
  SlotValues& v = game.values;
  if (v.MaxTotal <= v.GrandTotal) v.MaxTotal = v.GrandTotal;
  PlanarDrawing& draw = game.draw;
  draw.TextAtCell("High Score ", 3, 48, 14, 2);
  draw.TextAtCell(Dollars(v.HighScore), 3, 59, 15, 2);
  draw.TextAtCell(std::string(22, ' '), 21, 48, 14, 9);
  draw.TextAtCell("Grand Total = " + Dollars(v.GrandTotal), 21, 48, 14, 9);
  draw.TextAt("Max    Loses   Winnings", 375, 300, 13, 9);
  draw.TextAt(Dollars(v.MaxTotal), 375, 314, 15, 9);
  draw.TextAt(Dollars(v.Loses), 438, 314, 15, 9);
  draw.TextAt(Dollars(v.Winnings), 503, 314, 15, 9);
}

void ReadHighScore(CorrazoGame& game) {
  game.high_score_file.open();
  const int16_t stored = HighScoreValue(game.high_score_file.readRecord());
  game.values.HighScore = stored == 0 ? kFirstHighScore : stored;
}

bool SaveHighScore(CorrazoGame& game) {
  return game.high_score_file.writeRecord(HighScoreRecord(game.values.GrandTotal));
}

ResetResult ResetHighScore(CorrazoGame& game) {
  int exists = 0;
  game.files.FileExists(kHighScoreResetName, exists);
  if (exists == 0) return ResetResult::kNoFile;
  HighScoreFile& file = game.high_score_file;
  file.recreate();
  if (file.writeRecord(" 25")) {
    game.values.HighScore = kFirstHighScore;
    return ResetResult::kReset;
  }
  // A read-only file or a refusing drive: the score shown is the one the
  // next start will read, not the 25 that was not kept.
  ReadHighScore(game);
  return ResetResult::kRefused;
}

void Farewell(CorrazoGame& game) {
  const SlotValues& v = game.values;
  PlanarDrawing& draw = game.draw;
  if (v.GrandTotal < 0) {
    game.effect(3);
    Panel(game, 130, 200, 490, 240, 4, 7);
    draw.TextAt("Umm... YOU OWE us!  Please see cashier!", 154, 213, 14, 4);
    game.machine.sleepSeconds(kFarewellSeconds);
  }
  if (v.HighScore < v.GrandTotal) {
    Panel(game, 90, 130, 530, 200, 5, 0);
    game.effect(1);
    game.effect(2);
    game.effect(1);
    draw.TextAt("CONGRATULATIONS! You are the new TOP Winner!", 135, 159, 15, 5);
    // Saved before the pause, so that a refusal is told in the same panel.
    if (!SaveHighScore(game)) draw.TextAt(kScoreNotSaved, kScoreNotSavedX, 182, 14, 5);
    game.machine.sleepSeconds(kFarewellSeconds);
  }
  if (v.GrandTotal < kStartingTotal) {
    Panel(game, 165, 130, 455, 180, 5, 0);
    game.effect(1);
    game.effect(2);
    draw.TextAt("Better luck next time!", 222, 149, 15, 5);
    game.machine.sleepSeconds(kFarewellSeconds);
  }
  if (v.GrandTotal > kStartingTotal) {
    Panel(game, 60, 130, 555, 220, 4, 0);
    game.effect(1);
    draw.TextAt("You're not walking away with that " + Dollars(v.GrandTotal) + " bucks are you?",
                88, 159, 15, 4);
    draw.TextAt("Well.. stop on in again .. Anytime!", 165, 179, 12, 4);
    game.machine.sleepSeconds(kFarewellSeconds);
  }
}

}  // namespace zelvoria
