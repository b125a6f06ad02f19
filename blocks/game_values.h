// Score, level and the counters behind the bonus, the level rule and the two
// score milestones.
#pragma once

#include <cstdint>
#include <string_view>

namespace zelvoria {

inline constexpr int32_t kPointsPerRow = 118;
inline constexpr int32_t kTenthClearingBonus = 1000;
inline constexpr int32_t kFirstMilestone = 1000000;
inline constexpr int32_t kLastMilestone = 9999999;
inline constexpr int kTopLevel = 9;

struct GameValues {
  int32_t score = 0;
  int16_t level = 0;
  int32_t level_base = 600;  // score at the last level rise
  int16_t clear_events = 0;  // landings that removed rows, wrapping at 10
  int32_t bonus_threshold = kFirstMilestone;
};

// Score, level, level base and milestone back to their start; the count of
// clearing landings carries over from game to game.
void StartNewGame(GameValues& values);

// Adds the points of `rows` removed rows; a landing that removed rows counts
// towards the bonus, and every tenth one adds 1000. True when the bonus came.
bool AddClearedRows(GameValues& values, int rows);

// Raises the level by one when the score reached the level base plus
// 400 x (level + 1); level 9 never rises. True when it rose.
bool ApplyLevelRule(GameValues& values);

enum class Milestone {
  kNone,   // below the threshold: play on
  kFirst,  // the 1000000 milestone: the player may go on
  kLast,   // the 9999999 milestone: play ends
};
Milestone ReachedMilestone(const GameValues& values);

enum class MilestoneOutcome { kPlayOn, kGameOver, kEndOfPlay };

// What the key pressed after a milestone decides: at the first milestone
// "Y" (either case) goes on towards the last one, any other key ends the
// game; the last milestone ends play whatever the key.
MilestoneOutcome AnswerMilestone(GameValues& values, Milestone milestone, std::string_view key);

}  // namespace zelvoria
