#include <gtest/gtest.h>

#include "blocks/game_values.h"

namespace zelvoria {
namespace {

TEST(GameValuesTest, NewGameKeepsTheClearingCount) {
  GameValues values;
  values.score = 5000;
  values.level = 4;
  values.level_base = 4000;
  values.clear_events = 7;
  values.bonus_threshold = kLastMilestone;
  StartNewGame(values);
  EXPECT_EQ(values.score, 0);
  EXPECT_EQ(values.level, 0);
  EXPECT_EQ(values.level_base, 600);
  EXPECT_EQ(values.bonus_threshold, kFirstMilestone);
  EXPECT_EQ(values.clear_events, 7);
}

TEST(GameValuesTest, RowPointsDoNotDependOnCountOrLevel) {
  const struct {
    int rows;
    int32_t points;
  } cases[] = {{0, 0}, {1, 118}, {2, 236}, {4, 472}};
  for (const auto& c : cases) {
    GameValues values;
    values.level = 7;
    EXPECT_FALSE(AddClearedRows(values, c.rows));
    EXPECT_EQ(values.score, c.points);
    EXPECT_EQ(values.clear_events, c.rows > 0 ? 1 : 0);
  }
}

TEST(GameValuesTest, TenthClearingLandingAddsTheBonus) {
  GameValues values;
  for (int landing = 1; landing <= 9; ++landing) EXPECT_FALSE(AddClearedRows(values, 1));
  EXPECT_EQ(values.clear_events, 9);
  // A landing without rows does not count.
  EXPECT_FALSE(AddClearedRows(values, 0));
  EXPECT_EQ(values.clear_events, 9);
  EXPECT_TRUE(AddClearedRows(values, 2));
  EXPECT_EQ(values.score, 9 * 118 + 2 * 118 + 1000);
  EXPECT_EQ(values.clear_events, 0);
}

TEST(GameValuesTest, LevelRule) {
  struct Case {
    int16_t level;
    int32_t level_base;
    int32_t score;
    bool rises;
  };
  const Case cases[] = {
      {0, 600, 999, false},   {0, 600, 1000, true},   // first rise from 0 at 1000
      {1, 600, 1399, false},  {1, 600, 1400, true},   // from 1 at 1400
      {8, 600, 4199, false},  {8, 600, 4200, true},   // from 8 at 4200
      {9, 600, 99999, false},                         // 9 never rises
      {1, 1062, 1861, false}, {1, 1062, 1862, true},  // later: 400 x (level + 1) more
  };
  for (const Case& c : cases) {
    GameValues values;
    values.level = c.level;
    values.level_base = c.level_base;
    values.score = c.score;
    EXPECT_EQ(ApplyLevelRule(values), c.rises) << "level " << c.level << " score " << c.score;
    EXPECT_EQ(values.level, c.rises ? c.level + 1 : c.level);
    EXPECT_EQ(values.level_base, c.rises ? c.score : c.level_base);
  }
}

TEST(GameValuesTest, AtMostOneLevelPerLanding) {
  GameValues values;
  values.score = 50000;
  EXPECT_TRUE(ApplyLevelRule(values));
  EXPECT_EQ(values.level, 1);
  EXPECT_EQ(values.level_base, 50000);
}

TEST(GameValuesTest, Milestones) {
  GameValues values;
  values.score = kFirstMilestone - 1;
  EXPECT_EQ(ReachedMilestone(values), Milestone::kNone);
  values.score = kFirstMilestone;
  EXPECT_EQ(ReachedMilestone(values), Milestone::kFirst);

  GameValues stop = values;
  EXPECT_EQ(AnswerMilestone(stop, Milestone::kFirst, "N"), MilestoneOutcome::kGameOver);
  EXPECT_EQ(stop.bonus_threshold, kFirstMilestone);
  EXPECT_EQ(AnswerMilestone(stop, Milestone::kFirst, "\r"), MilestoneOutcome::kGameOver);

  EXPECT_EQ(AnswerMilestone(values, Milestone::kFirst, "y"), MilestoneOutcome::kPlayOn);
  EXPECT_EQ(values.bonus_threshold, kLastMilestone);
  EXPECT_EQ(ReachedMilestone(values), Milestone::kNone);
  values.score = kLastMilestone;
  EXPECT_EQ(ReachedMilestone(values), Milestone::kLast);
  EXPECT_EQ(AnswerMilestone(values, Milestone::kLast, "Y"), MilestoneOutcome::kEndOfPlay);
}

}  // namespace
}  // namespace zelvoria
