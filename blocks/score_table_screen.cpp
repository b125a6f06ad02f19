#include "blocks/score_table_screen.h"

#include "blocks/game_keys.h"
#include "blocks/game_screen.h"
#include "blocks/game_sounds.h"
#include "blocks/name_entry.h"
#include "blocks/score_file.h"
#include "blocks/score_records.h"
#include "toolkit/fonts_and_speed.h"

namespace zelvoria {

namespace {

constexpr char kUpArrow = 24;

// Asks for the player's name and stores the score at `place` (0-based). The
// table is written once the name is known, in one write.
void EnterNewScore(StackrumGame& game, ScoreFile& file, int place) {
  game.machine.playMusic(kHighScoreMusic);
  game.draw.TextAt("Enter Name", 193, 144, 14, 1);
  std::string name;
  int cursor = 0;
  std::string last_key;
  NameEntryField(game, name, kScoreNameBytes, 191, 160, cursor, 175, last_key);
  file.enter(place, EncodeScoreRecord(name, game.values.score));
}

void DrawTable(StackrumGame& game, const std::array<std::string, kScoreEntries>& records) {
  PlanarDrawing& draw = game.draw;
  GameWindowFrame(draw, 149, 40, 519, 216, 5, 13);
  draw.PanelBox(155, 43, 514, 212, 13, -1, 1, 1);
  Font16(game.machine);
  draw.TextAt("Top 10 Players", 276, 48, 14, 5);
  for (int i = 1; i <= kScoreEntries; ++i) {
    const std::string& record = records[i - 1];
    draw.TextAt(ScoreLine(i, RecordNameField(record), RecordScore(record)), 225, 56 + 14 * i, 15,
                5);
  }
  Font14(game.machine);
}

}  // namespace

bool ShowScoreTable(StackrumGame& game) {
  Machine& machine = game.machine;
  machine.playMusic(kGameOverMusic);
  ClearMessagePanel(game);
  while (!machine.inkey().empty()) {
  }
  machine.display().copyPage(0, 1);

  ScoreFile file(machine.dos());
  const ScoreTable table = DecodeScoreTable(file.records());
  bool entry_refused = false;
  if (const std::optional<int> place = ScorePlace(table, game.values.score)) {
    EnterNewScore(game, file, *place);
    entry_refused = file.refused();
  }
  file.reload();
  DrawTable(game, file.records());
  machine.waitKey();
  machine.display().copyPage(1, 0);
  file.close();

  PlanarDrawing& draw = game.draw;
  // The disk did not take the new entry: the table above showed it, and
  // the player is told it was not kept.
  if (entry_refused) draw.TextAt("Score Not Saved", 173, 130, 12, 1);
  draw.TextAt("Game Over", 196, 144, 14, 1);
  draw.TextAt("Play Again", 193, 167, 11, 1);
  draw.TextAt("(Yes or No)", 188, 183, 11, 1);
  for (;;) {
    const std::string key = UpperCase(machine.inkey());
    if (key == "Y") return true;
    if (key == "N" || key == "\x1b") return false;
  }
}

void NameEntryField(StackrumGame& game, std::string& text, int max_len, int x, int y, int& cursor,
                    int cursor_y, std::string& last_key) {
  PlanarDrawing& draw = game.draw;
  NameEntryState state = StartNameEntry(text, cursor, max_len);
  while (!state.done) {
    draw.TextAt(NameFieldText(state, max_len), x, y, 14, 1);
    draw.TextAt(std::string(max_len, ' '), x, cursor_y, 4, 1);
    draw.TextAt(std::string(1, kUpArrow), x + 8 * state.cursor, cursor_y, 15, 1);
    std::string key;
    int code = 0;
    ReadKeyCode(game.machine, key, code);
    state = ApplyNameEntryKey(std::move(state), key, max_len);
  }
  text = state.text;
  cursor = state.cursor;
  last_key = state.last_key;
}

void ReadKeyCode(Machine& machine, std::string& key_text, int& code) {
  key_text = machine.waitKey();
  code = key_text.size() == 2 ? static_cast<unsigned char>(key_text[1]) : 0;
}

}  // namespace zelvoria
