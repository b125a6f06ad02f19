// Everything the game shows around the well: its panels in the game's own
// window frame, the title, score and level, the message panel with the key
// list, the level choice, the pause and quit prompts and the emblem.
#pragma once

#include "blocks/stackrum_game.h"

namespace zelvoria {

// The game's window frame: the shared form with a light edge colour of its
// own (0 stands for white) and one more dark line over the fill's leftmost
// column.
void GameWindowFrame(PlanarDrawing& draw, int x1, int y1, int x2, int y2, int fill, int light_edge);

// The four panels and the texts of the game screen with the current values.
void DrawGameScreen(StackrumGame& game);
// The message panel alone, which wipes what it held.
void ClearMessagePanel(StackrumGame& game);
// The key list in the message panel, and the level value.
void ShowGameKeys(StackrumGame& game);
// Score and level as number texts in the score panel.
void DrawScoreValue(StackrumGame& game);
void DrawLevelValue(StackrumGame& game);

// Draws the game screen and asks for the starting level: 0-9, or -1 when the
// player quits with Esc or Q.
int SelectLevel(StackrumGame& game);

// The pause prompt: waits for a key, then shows the key list again.
void PausePrompt(StackrumGame& game);
// The quit prompt: true when the player confirms with Y or Esc; any other key
// shows the key list again.
bool QuitPrompt(StackrumGame& game);

// The 7 x 9 emblem below the panels, for the rectangle (x1, y1)-(x2, y2).
void DrawEmblem(PlanarDrawing& draw, int x1, int y1, int x2, int y2);

}  // namespace zelvoria
