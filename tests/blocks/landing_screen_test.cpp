// After a landing: full rows flash and collapse on screen in step with the
// board, points, the bonus, the level rule and the two milestones.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "blocks/game_sounds.h"
#include "tests/blocks/prepared_game.h"

namespace zelvoria {
namespace {

using testing::BoardRows;
using testing::PreparedGame;
using testing::SameImage;
using testing::ScreenMatchesBoard;

int Count(const std::vector<std::string>& list, const std::string& item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// The text as the score panel shows it, drawn on page 1 of the same machine.
bool ShowsText(PreparedGame& prepared, const std::string& text, int x, int y, int fg, int bg) {
  Display& display = prepared.run.display();
  const Image shown = display.getImage(x, y, x + 8 * static_cast<int>(text.size()) - 1, y + 13);
  prepared.game.draw.SetToolkitPage(1);
  prepared.game.draw.TextAt(text, x, y, fg, bg);
  prepared.game.draw.SetToolkitPage(0);
  display.setPages(1, display.shownPage());
  const Image expected = display.getImage(x, y, x + 8 * static_cast<int>(text.size()) - 1, y + 13);
  display.setPages(0, display.shownPage());
  return SameImage(shown, expected);
}

TEST(LandingTest, OneFullBottomRowScoresAndMovesThePictureDownEightPixels) {
  PreparedGame prepared;
  StackrumGame& game = prepared.game;
  prepared.SetBoard(BoardRows(16, {
                                      "..........7..",
                                      ".2.......7...",
                                      "3.3..1...7..8",
                                      "12345....6712",
                                  }));
  prepared.Spawn({5, 19, 5, 0});  // four in a row closes the bottom row
  Display& display = prepared.run.display();
  const Image above = display.getImage(kWellLeft, 48, kWellRight, 199);
  EXPECT_EQ(FinishLanding(game), MilestoneOutcome::kPlayOn);
  EXPECT_EQ(game.values.score, 118);
  EXPECT_TRUE(SameImage(above, display.getImage(kWellLeft, 56, kWellRight, 207)));
  const Image top_row = display.getImage(kWellLeft, 48, kWellRight, 55);
  EXPECT_TRUE(
      std::all_of(top_row.pixels.begin(), top_row.pixels.end(), [](uint8_t p) { return p == 0; }));
  EXPECT_EQ(game.board.at(10, 17), 7);  // the board moved with it
  EXPECT_TRUE(ScreenMatchesBoard(display, game.board));
  EXPECT_EQ(Count(prepared.run.music(), kFanfareMusic), 2);  // start-up and one flash run
}

TEST(LandingTest, NoFullRowNoPointsNoSound) {
  PreparedGame prepared;
  prepared.SetBoard(BoardRows(19, {"1234....56712"}));
  prepared.Spawn({5, 18, 6, 0});
  const std::size_t sounds = prepared.run.sounds.size();
  FinishLanding(prepared.game);
  EXPECT_EQ(prepared.game.values.score, 0);
  EXPECT_EQ(prepared.game.values.clear_events, 0);
  EXPECT_EQ(prepared.run.sounds.size(), sounds);
  EXPECT_TRUE(ScreenMatchesBoard(prepared.run.display(), prepared.game.board));
}

TEST(LandingTest, FourRowsAtOnceAreOneRun) {
  PreparedGame prepared;
  prepared.SetBoard(BoardRows(15, {
                                      "..1..........",
                                      ".222222222222",
                                      ".333333333333",
                                      ".444444444444",
                                      ".555555555555",
                                  }));
  prepared.Spawn({-2, 17, 5, 1});  // standing four in a row in column 0, rows 16-19
  EXPECT_EQ(FinishLanding(prepared.game), MilestoneOutcome::kPlayOn);
  EXPECT_EQ(prepared.game.values.score, 472);
  EXPECT_EQ(prepared.game.board.at(2, 19), 1);
  EXPECT_TRUE(ScreenMatchesBoard(prepared.run.display(), prepared.game.board));
  EXPECT_EQ(Count(prepared.run.music(), kFanfareMusic), 2);
}

// Board rows whose picture shows inverted (the background of each cell's
// top-left pixel turns white).
std::set<int> InvertedRows(const std::array<uint8_t, kScreenWidth * kScreenHeight>& pixels) {
  std::set<int> rows;
  for (int r = 0; r < kWellRows; ++r) {
    if (pixels[(kWellTop + 8 * r) * kScreenWidth + kWellLeft] == 15) rows.insert(r);
  }
  return rows;
}

TEST(LandingTest, RowsTenAndTwelveFlashAsTwoRunsUpperFirst) {
  PreparedGame prepared;
  StackrumGame& game = prepared.game;
  const Board board = BoardRows(8, {
                                       "...3.........",  // 8
                                       ".....4.......",  // 9
                                       ".111111111111",  // 10 full with the piece
                                       ".2222.2222222",  // 11 has a gap
                                       ".333333333333",  // 12 full with the piece
                                       "..6..........",  // 13
                                   });
  prepared.SetBoard(board);
  prepared.Spawn({-2, 10, 5, 1});  // column 0, rows 9-12
  prepared.run.host.keep_frames = true;
  EXPECT_EQ(FinishLanding(game), MilestoneOutcome::kPlayOn);
  EXPECT_EQ(game.values.score, 236);

  std::vector<int> flashed;  // the row shown inverted, frame by frame
  for (const auto& frame : prepared.run.host.frames) {
    const std::set<int> rows = InvertedRows(frame);
    ASSERT_LE(rows.size(), 1u) << "two runs inverted at once";
    if (!rows.empty() && (flashed.empty() || flashed.back() != *rows.begin())) {
      flashed.push_back(*rows.begin());
    }
  }
  EXPECT_EQ(flashed, (std::vector<int>{10, 12}));
  // Four flashes of each run: inverted, then plain, four times.
  int inversions_10 = 0, inversions_12 = 0;
  bool was_inverted = false;
  for (const auto& frame : prepared.run.host.frames) {
    const std::set<int> rows = InvertedRows(frame);
    if (!rows.empty() && !was_inverted) ++(*rows.begin() == 10 ? inversions_10 : inversions_12);
    was_inverted = !rows.empty();
  }
  EXPECT_EQ(inversions_10, 4);
  EXPECT_EQ(inversions_12, 4);

  EXPECT_EQ(game.board.at(3, 10), 3);  // row 8 moved down by two
  EXPECT_EQ(game.board.at(5, 11), 4);  // row 9
  EXPECT_EQ(game.board.at(0, 11), 5);  // the piece's block in row 9
  EXPECT_EQ(game.board.at(1, 12), 2);  // row 11 moved down by one
  EXPECT_EQ(game.board.at(5, 12), 0);
  EXPECT_EQ(game.board.at(2, 13), 6);  // row 13 stayed
  EXPECT_TRUE(ScreenMatchesBoard(prepared.run.display(), game.board));
}

TEST(LandingTest, TopRowIsRemovedLikeAnyOther) {
  PreparedGame prepared;
  prepared.SetBoard(BoardRows(0, {"222222.222222", "..4.........."}));
  prepared.Spawn({5, 0, 1, 0});  // two blocks in column 6, rows 0-1
  FinishLanding(prepared.game);
  EXPECT_EQ(prepared.game.values.score, 118);
  EXPECT_EQ(prepared.game.board.at(0, 0), 0);
  EXPECT_EQ(prepared.game.board.at(6, 1), 1);
  EXPECT_EQ(prepared.game.board.at(2, 1), 4);
  EXPECT_TRUE(ScreenMatchesBoard(prepared.run.display(), prepared.game.board));
}

TEST(LandingTest, TenthClearingLandingAddsTheBonusWithItsOwnFanfare) {
  for (int before : {8, 9}) {
    PreparedGame prepared;
    prepared.game.values.clear_events = static_cast<int16_t>(before);
    prepared.SetBoard(BoardRows(19, {"1234....56712"}));
    prepared.Spawn({4, 19, 5, 0});
    prepared.run.sounds.clear();
    FinishLanding(prepared.game);
    const bool tenth = before == 9;
    EXPECT_EQ(prepared.game.values.score, tenth ? 1118 : 118);
    EXPECT_EQ(prepared.game.values.clear_events, tenth ? 0 : 9);
    EXPECT_EQ(Count(prepared.run.music(), kFanfareMusic), tenth ? 2 : 1);
    EXPECT_TRUE(ShowsText(prepared, tenth ? " 1118" : " 118", 220, 90, 1, 5));
  }
}

TEST(LandingTest, LevelRisesAtOneThousandFromLevelZero) {
  struct Case {
    int16_t level;
    int32_t score_before;
    int16_t level_after;
  };
  const Case cases[] = {{0, 881, 0}, {0, 882, 1}, {9, 50000, 9}};
  for (const Case& c : cases) {
    PreparedGame prepared;
    prepared.game.values.level = c.level;
    prepared.game.values.score = c.score_before;
    prepared.SetBoard(BoardRows(19, {"1234....56712"}));
    prepared.Spawn({4, 19, 5, 0});
    FinishLanding(prepared.game);
    EXPECT_EQ(prepared.game.values.level, c.level_after) << c.score_before;
    EXPECT_TRUE(ShowsText(prepared, " " + std::to_string(c.level_after), 220, 105, 1, 5));
    EXPECT_TRUE(ShowsText(prepared, " " + std::to_string(c.score_before + 118), 220, 90, 1, 5));
  }
}

// A landing that passes a milestone, then the key the script gives.
struct MilestoneCase {
  const char* what;
  int32_t threshold;
  int32_t score_before;
  std::string key;
  MilestoneOutcome outcome;
  int32_t threshold_after;
};

TEST(LandingTest, Milestones) {
  const MilestoneCase cases[] = {
      {"first, Y", kFirstMilestone, 999900, "Y", MilestoneOutcome::kPlayOn, kLastMilestone},
      {"first, y", kFirstMilestone, 999900, "y", MilestoneOutcome::kPlayOn, kLastMilestone},
      {"first, N", kFirstMilestone, 999900, "N", MilestoneOutcome::kGameOver, kFirstMilestone},
      {"first, Enter", kFirstMilestone, 999900, "enter", MilestoneOutcome::kGameOver,
       kFirstMilestone},
      {"last, Y", kLastMilestone, 9999900, "Y", MilestoneOutcome::kEndOfPlay, kLastMilestone},
      {"last, N", kLastMilestone, 9999900, "N", MilestoneOutcome::kEndOfPlay, kLastMilestone},
  };
  for (const MilestoneCase& c : cases) {
    PreparedGame prepared("wait 0.3\nkey " + c.key + "\nwait 0.1");
    StackrumGame& game = prepared.game;
    game.values.bonus_threshold = c.threshold;
    game.values.score = c.score_before;
    game.values.level = 9;
    prepared.SetBoard(BoardRows(19, {"1234....56712"}));
    prepared.Spawn({4, 19, 5, 0});
    prepared.run.sounds.clear();
    EXPECT_EQ(FinishLanding(game), c.outcome) << c.what;
    EXPECT_EQ(game.values.bonus_threshold, c.threshold_after) << c.what;
    EXPECT_EQ(Count(prepared.run.music(), kHighScoreMusic), 3) << c.what;
  }
}

TEST(LandingTest, BelowTheMilestoneNoFanfare) {
  PreparedGame prepared;
  prepared.game.values.score = 999881;
  prepared.game.values.level = 9;
  prepared.SetBoard(BoardRows(19, {"1234....56712"}));
  prepared.Spawn({4, 19, 5, 0});
  EXPECT_EQ(FinishLanding(prepared.game), MilestoneOutcome::kPlayOn);
  EXPECT_EQ(prepared.game.values.score, 999999);
  EXPECT_EQ(Count(prepared.run.music(), kHighScoreMusic), 0);
}

TEST(LandingTest, LevelIsRaisedAndDrawnBeforeTheMilestone) {
  PreparedGame prepared("wait 0.3\nkey y\nwait 0.1");
  StackrumGame& game = prepared.game;
  game.values.score = 999900;  // level 0, level base 600
  prepared.SetBoard(BoardRows(19, {"1234....56712"}));
  prepared.Spawn({4, 19, 5, 0});
  EXPECT_EQ(FinishLanding(game), MilestoneOutcome::kPlayOn);
  EXPECT_EQ(game.values.level, 1);
  EXPECT_EQ(game.values.level_base, 1000018);
  EXPECT_TRUE(ShowsText(prepared, " 1", 220, 105, 1, 5));
  EXPECT_TRUE(ShowsText(prepared, " 1000018", 220, 90, 1, 5));
}

}  // namespace
}  // namespace zelvoria
