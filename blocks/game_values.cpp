#include "blocks/game_values.h"

namespace zelvoria {

void StartNewGame(GameValues& values) {
  values.score = 0;
  values.level = 0;
  values.level_base = 600;
  values.bonus_threshold = kFirstMilestone;
}

bool AddClearedRows(GameValues& values, int rows) {
  if (rows <= 0) return false;
  values.score += kPointsPerRow * rows;
  if (++values.clear_events < 10) return false;
  values.score += kTenthClearingBonus;
  values.clear_events = 0;
  return true;
}

bool ApplyLevelRule(GameValues& values) {
  if (values.level >= kTopLevel) return false;
  if (values.score < values.level_base + 400 * (values.level + 1)) return false;
  values.level_base = values.score;
  ++values.level;
  return true;
}

Milestone ReachedMilestone(const GameValues& values) {
  if (values.score < values.bonus_threshold) return Milestone::kNone;
  return values.bonus_threshold == kLastMilestone ? Milestone::kLast : Milestone::kFirst;
}

MilestoneOutcome AnswerMilestone(GameValues& values, Milestone milestone, std::string_view key) {
  switch (milestone) {
    case Milestone::kNone:
      return MilestoneOutcome::kPlayOn;
    case Milestone::kLast:
      return MilestoneOutcome::kEndOfPlay;
    case Milestone::kFirst:
      break;
  }
  if (key == "Y" || key == "y") {
    values.bonus_threshold = kLastMilestone;
    return MilestoneOutcome::kPlayOn;
  }
  return MilestoneOutcome::kGameOver;
}

}  // namespace zelvoria
