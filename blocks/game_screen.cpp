#include "blocks/game_screen.h"

#include <string>

#include "blocks/game_keys.h"
#include "blocks/game_sounds.h"
#include "platform/dos/number_text.h"

namespace zelvoria {

namespace {

struct Panel {
  int x1, y1, x2, y2, fill, light_edge;
};
constexpr Panel kWellPanel{337, 43, 508, 209, 0, 7};
constexpr Panel kTitlePanel{160, 45, 305, 78, 4, 12};
constexpr Panel kScorePanel{160, 88, 305, 120, 5, 13};
constexpr Panel kMessagePanel{160, 130, 305, 209, 1, 9};

constexpr char kUpArrow = 24, kDownArrow = 25, kRightArrow = 26, kLeftArrow = 27;

void DrawPanel(PlanarDrawing& draw, const Panel& p) {
  GameWindowFrame(draw, p.x1, p.y1, p.x2, p.y2, p.fill, p.light_edge);
}

}  // namespace

void GameWindowFrame(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int fill,
                     int light_edge) {
  if (light_edge == 0) light_edge = 15;
  draw.PanelBox(x1, y1, x2, y2, 7, fill, 0, 0);
  for (int k = 1; k <= 3; ++k) draw.PlaneLine(x2 + k, y1 - k, x2 + k, y2 + k, light_edge);
  for (int k = 1; k <= 3; ++k) draw.PlaneLine(x1 - k, y1 - k, x2 + 3, y1 - k, light_edge);
  draw.PlaneLine(x1, y1, x1, y2 + 3, 8);
  for (int k = 1; k <= 3; ++k) draw.PlaneLine(x1 - k, y1 - k, x1 - k, y2 + 3, 8);
  for (int k = 1; k <= 3; ++k) draw.PlaneLine(x1 - 3, y2 + k, x2 + k, y2 + k, 8);
}

void DrawGameScreen(StackrumGame& game) {
  PlanarDrawing& draw = game.draw;
  DrawPanel(draw, kWellPanel);
  DrawPanel(draw, kTitlePanel);
  DrawPanel(draw, kScorePanel);
  ClearMessagePanel(game);
  draw.TextAt("Morvantics's", 185, 48, 15, 4);
  draw.TextAt(" Stackrum", 191, 64, 14, 4);
  draw.TextAt("Score:", 171, 90, 15, 5);
  draw.TextAt("Level:", 171, 105, 15, 5);
  DrawScoreValue(game);
  DrawLevelValue(game);
}

void ClearMessagePanel(StackrumGame& game) {
  DrawPanel(game.draw, kMessagePanel);
}

void DrawScoreValue(StackrumGame& game) {
  game.draw.TextAt(numberText(game.values.score), 220, 90, 1, 5);
}

void DrawLevelValue(StackrumGame& game) {
  game.draw.TextAt(numberText(game.values.level), 220, 105, 1, 5);
}

void ShowGameKeys(StackrumGame& game) {
  PlanarDrawing& draw = game.draw;
  ClearMessagePanel(game);
  draw.TextAt("Game Keys", 196, 130, 14, 1);
  draw.TextAt(std::string(1, kUpArrow) + "  = Turn", 172, 144, 11, 1);
  draw.TextAt(std::string{kLeftArrow, ' ', kRightArrow}, 165, 156, 11, 1);
  draw.TextAt("= Left, Right", 196, 156, 11, 1);
  draw.TextAt(std::string(1, kDownArrow) + "  = Drop", 172, 168, 11, 1);
  draw.TextAt("P = Pause", 195, 183, 9, 1);
  draw.TextAt("Esc = Quit", 191, 196, 9, 1);
  DrawLevelValue(game);
}

int SelectLevel(StackrumGame& game) {
  DrawGameScreen(game);
  game.draw.TextAt("Select Level", 188, 148, 11, 1);
  game.draw.TextAt("0 thru 9", 200, 170, 11, 1);
  std::string key;
  for (;;) {
    key = UpperCase(game.machine.inkey());
    if (key == "\x1b" || key == "Q") return -1;
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') break;
  }
  game.values.level = static_cast<int16_t>(key[0] - '0');
  ShowGameKeys(game);
  return game.values.level;
}

void PausePrompt(StackrumGame& game) {
  game.machine.tone(kPauseToneHz, kPauseToneTicks);
  game.draw.TextAt(" Game", 207, 155, 11, 1);
  game.draw.TextAt("Paused", 207, 175, 14, 1);
  game.machine.waitKey();
  ShowGameKeys(game);
}

bool QuitPrompt(StackrumGame& game) {
  game.machine.tone(kQuitToneHz, kQuitToneTicks);
  game.machine.tone(kQuitSecondToneHz, kQuitSecondToneTicks);
  game.draw.TextAt("Really Quit", 189, 149, 14, 1);
  game.draw.TextAt("(Yes or No)", 189, 173, 14, 1);
  const std::string key = UpperCase(game.machine.waitKey());
  if (key == "Y" || key == "\x1b") return true;
  ShowGameKeys(game);
  return false;
}

void DrawEmblem(PlanarDrawing& draw, int x1, int y1, int x2, int y2) {
  draw.PlaneLine(x1, y1 - 1, x2 + 1, y1 - 1, 15);
  draw.PlaneLine(x2 + 1, y1 - 1, x2 + 1, y2 + 1, 15);
  draw.PlaneLine(x1 - 1, y1, x1 - 1, y2 + 1, 8);
  draw.PlaneLine(x1 - 1, y2 + 1, x2 - 1, y2 + 1, 8);
  draw.PanelBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 7, -1, 1, 1);  // outline of (x1, y1)-(x2, y2)
  draw.PanelBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 0, 2, 0, 0);
  draw.PlaneLine(x1 + 1, y1 + 1, x2 - 1, y2 - 7, 10);
  draw.PlaneLine(x1 + 3, y1 + 2, x2 - 1, y2 - 6, 10);
  draw.PlaneLine(x1 + 5, y1 + 1, x2 - 1, y2 - 1, 10);
  draw.PlaneLine(x1 + 4, y1 + 1, x2 - 2, y2 - 5, 10);
  draw.PlaneLine(x1 + 4, y1 + 2, x1 + 4, y1 + 2, 15);
}

}  // namespace zelvoria
