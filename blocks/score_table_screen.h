// The top-ten table after a game: a name for a score that earns a place,
// the table on screen, and the play-again question.
#pragma once

#include <string>

#include "blocks/stackrum_game.h"

namespace zelvoria {

// Stores the game's score when it earns a place, shows the table and asks
// whether to play again (true for Y; N and Esc end play).
bool ShowScoreTable(StackrumGame& game);

// Edits `text` in the field of max_len places at (x, y) with its cursor row
// at cursor_y, until Enter or Esc; gives back that key in last_key.
void NameEntryField(StackrumGame& game, std::string& text, int max_len, int x, int y, int& cursor,
                    int cursor_y, std::string& last_key);

// Waits for a key: the key as read, and its scan code when it is an
// extended key (0 otherwise).
void ReadKeyCode(Machine& machine, std::string& key_text, int& code);

}  // namespace zelvoria
