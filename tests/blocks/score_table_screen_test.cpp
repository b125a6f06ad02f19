// The score table after a game: Score.Kvt byte for byte, the name entry,
// the table on screen and the play-again question.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "blocks/score_table_screen.h"
#include "tests/blocks/prepared_game.h"
#include "toolkit/fonts_and_speed.h"

namespace zelvoria {
namespace {

using testing::PreparedGame;
using testing::SameImage;

const std::string kBlank(20, ' ');

std::string Rec(const std::string& name, const std::string& score) {
  std::string record = name;
  record.resize(10, ' ');
  record += score;
  record.resize(20, ' ');
  return record;
}

// A blank entry moved down a place is written as an empty name and the
// score 0.
std::string Zeros(int records) {
  std::string out;
  for (int i = 0; i < records; ++i) out += Rec("", "0");
  return out;
}

std::string Blanks(int records) {
  std::string out;
  for (int i = 0; i < records; ++i) out += kBlank;
  return out;
}

// Keys after the game is over: the name (when one is asked), a key to close
// the table, and the answer to the play-again question.
std::string Script(const std::string& name_keys, const std::string& answer) {
  std::string script = "wait 0.3\n" + name_keys + "wait 0.3\nkey x\nwait 0.3\n" + answer + "\n";
  return script + "wait 0.1\n";
}

struct TableRun {
  TableRun(const std::string& script, int32_t score, const std::string& file_bytes,
           bool file_present = true)
      : prepared(script) {
    if (file_present) prepared.run.drive.put("SCORE.KVT", file_bytes);
    prepared.game.values.score = score;
    prepared.run.run([&] { again = ShowScoreTable(prepared.game); });
  }
  std::string File() const { return prepared.run.drive.bytes("SCORE.KVT"); }

  PreparedGame prepared;
  std::optional<bool> again;
};

TEST(ScoreTableScreenTest, FirstGameOnANewDiskTakesPlaceOne) {
  TableRun table(Script("type ANN\nkey enter\n", "key n"), 118, "", false);
  EXPECT_EQ(table.again, false);
  EXPECT_EQ(table.File(), Rec("ANN", "118") + Zeros(9));
}

TEST(ScoreTableScreenTest, EntriesShiftDownAndTiesGoBelow) {
  const std::string file =
      Rec("AL", "900") + Rec("BO", "800") + Rec("CY", "800") + Rec("DI", "500") + Blanks(6);
  TableRun table(Script("type NEW\nkey enter\n", "key y"), 800, file);
  EXPECT_EQ(table.again, true);
  EXPECT_EQ(table.File(), Rec("AL", "900") + Rec("BO", "800") + Rec("CY", "800") +
                              Rec("NEW", "800") + Rec("DI", "500") + Zeros(5));
}

TEST(ScoreTableScreenTest, TheTenthEntryDropsOut) {
  std::string file;
  for (int i = 1; i <= 10; ++i)
    file += Rec("P" + std::to_string(i), std::to_string(1100 - 100 * i));
  TableRun table(Script("type Zed\nkey enter\n", "key n"), 650, file);
  std::string expected;
  for (int i = 1; i <= 4; ++i)
    expected += Rec("P" + std::to_string(i), std::to_string(1100 - 100 * i));
  expected += Rec("Zed", "650");
  for (int i = 5; i <= 9; ++i)
    expected += Rec("P" + std::to_string(i), std::to_string(1100 - 100 * i));
  EXPECT_EQ(table.File(), expected);
}

TEST(ScoreTableScreenTest, EnterAtOnceStoresAnEmptyNameAndTheScoreAsDigits) {
  TableRun table(Script("key enter\n", "key n"), 40000, Blanks(10));
  EXPECT_EQ(table.File().substr(0, 20), std::string(10, ' ') + "40000" + std::string(5, ' '));
  EXPECT_EQ(table.File().size(), 200u);
}

TEST(ScoreTableScreenTest, EscEndsTheNameAndStoresItToo) {
  TableRun table(Script("type Jo\nkey esc\n", "key n"), 5, Blanks(10));
  EXPECT_EQ(table.File().substr(0, 20), Rec("Jo", "5"));
}

TEST(ScoreTableScreenTest, NameEditingKeysReachTheFile) {
  // "ABC", two left, insert on, "x" before "B", Del removes "B": "AxC".
  TableRun table(
      Script("type ABC\nkey left\nkey left\nkey ins\ntype x\nkey del\nkey enter\n", "key n"), 77,
      Blanks(10));
  EXPECT_EQ(table.File().substr(0, 20), Rec("AxC", "77"));
}

TEST(ScoreTableScreenTest, ZeroAndLowScoresAreNotEntered) {
  std::string file;
  for (int i = 1; i <= 10; ++i) file += Rec("P" + std::to_string(i), "300");
  for (int32_t score : {0, 299, 300}) {
    TableRun table(Script("", "key n"), score, file);
    EXPECT_EQ(table.again, false) << score;
    EXPECT_EQ(table.File(), file) << score;
  }
  TableRun zero(Script("", "key n"), 0, "", false);
  EXPECT_EQ(zero.File(), Blanks(10));  // created, nothing entered
}

TEST(ScoreTableScreenTest, PlayAgainAnswers) {
  struct Case {
    std::string keys;
    std::optional<bool> again;  // nullopt: still asking when the keys ran out
  };
  const Case cases[] = {
      {"key y", true},
      {"key Y", true},
      {"key n", false},
      {"key N", false},
      {"key esc", false},
      {"key a\nkey enter\nkey f1\nkey space\nkey y", true},
      {"key q\nkey 1", std::nullopt},
  };
  for (const Case& c : cases) {
    TableRun table(Script("", c.keys), 0, Blanks(10));
    EXPECT_EQ(table.again, c.again) << c.keys;
  }
}

// The table window while it waits for its key: each line drawn in the
// 8 x 16 set, compared with the same text drawn on the hidden page.
TEST(ScoreTableScreenTest, TableShowsTheTenLines) {
  const std::string file = Rec("ANNA", "40000") + Rec("Bartholome", "118") + Blanks(8);
  TableRun table("wait 0.3\nkey enter\nwait 0.3\n", 5000, file);
  EXPECT_FALSE(table.again.has_value());  // still waiting on the table
  // Place, three spaces, the 10-character name, four spaces, the number text.
  const std::string empty_name(10, ' ');
  std::vector<std::string> lines = {
      " 1   " + std::string("ANNA      ") + "    " + " 40000",
      " 2   " + empty_name + "    " + " 5000",
      " 3   " + std::string("Bartholome") + "    " + " 118",
  };
  for (int i = 4; i <= 9; ++i)
    lines.push_back(" " + std::to_string(i) + "   " + empty_name + "     0");
  lines.push_back("10   " + empty_name + "     0");
  StackrumGame& game = table.prepared.game;
  Display& display = table.prepared.run.display();
  auto region = [&](int x, int y, int chars) {
    return display.getImage(x, y, x + 8 * chars - 1, y + 15);
  };
  std::vector<Image> shown;
  for (int i = 1; i <= 10; ++i) shown.push_back(region(225, 56 + 14 * i, 25));
  const Image title = region(276, 48, 14);
  EXPECT_EQ(display.point(150, 100), 5);   // the magenta window
  EXPECT_EQ(display.point(154, 100), 13);  // its light-magenta inner frame

  // The same texts on the hidden page, top line first as each line's last
  // two pixel rows lie under the next line.
  display.setPages(1, 0);
  game.draw.SetToolkitPage(1);
  Font16(game.machine);
  game.draw.PanelBox(149, 40, 519, 216, 0, 5, 0, 0);
  game.draw.TextAt("Top 10 Players", 276, 48, 14, 5);
  for (int i = 1; i <= 10; ++i) game.draw.TextAt(lines[i - 1], 225, 56 + 14 * i, 15, 5);
  EXPECT_TRUE(SameImage(title, region(276, 48, 14)));
  for (int i = 1; i <= 10; ++i) {
    EXPECT_TRUE(SameImage(shown[i - 1], region(225, 56 + 14 * i, 25))) << "line " << i;
  }
}

TEST(ScoreTableScreenTest, WriteProtectedTableStaysAsItWasAndThePlayerIsTold) {
  const std::string file = Rec("ANNA", "40000") + Blanks(9);
  PreparedGame prepared(Script("type ME\nkey enter\n", "key y"));
  const std::filesystem::path path = prepared.run.drive.put("SCORE.KVT", file);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  prepared.game.values.score = 50000;
  std::optional<bool> again;
  prepared.run.run([&] { again = ShowScoreTable(prepared.game); });
  EXPECT_EQ(again, true);
  EXPECT_EQ(prepared.run.drive.bytes("SCORE.KVT"), file);

  // "Score Not Saved" above "Game Over" in the message panel.
  Display& display = prepared.run.display();
  const Image shown = display.getImage(173, 130, 173 + 8 * 15 - 1, 143);
  display.setPages(1, 0);
  prepared.game.draw.SetToolkitPage(1);
  prepared.game.draw.TextAt("Score Not Saved", 173, 130, 12, 1);
  EXPECT_TRUE(SameImage(shown, display.getImage(173, 130, 173 + 8 * 15 - 1, 143)));
}

TEST(ScoreTableScreenTest, SavedTableShowsNoDiskNotice) {
  PreparedGame prepared(Script("type ME\nkey enter\n", "key y"));
  prepared.game.values.score = 50000;
  prepared.run.run([&] { ShowScoreTable(prepared.game); });
  // The panel's top text row stays blue.
  const Image row = prepared.run.display().getImage(173, 130, 292, 143);
  EXPECT_TRUE(std::all_of(row.pixels.begin(), row.pixels.end(), [](uint8_t p) { return p == 1; }));
}

}  // namespace
}  // namespace zelvoria
