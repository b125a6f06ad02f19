#include "blocks/row_removal.h"

#include "blocks/fall_clock.h"
#include "blocks/game_keys.h"
#include "blocks/game_screen.h"
#include "blocks/game_sounds.h"
#include "blocks/well_geometry.h"

namespace zelvoria {

namespace {

constexpr double kFlashSeconds = 0.02;
constexpr int kFlashes = 4;

// Runs until the clock reads at least its start plus `seconds`.
void WaitOnClock(Machine& machine, double seconds) {
  const double until = machine.timer() + seconds;
  while (!DeadlineReached(until, machine.timer())) {
  }
}

}  // namespace

void RemoveFullRows(StackrumGame& game) {
  const FullRowRemoval removal = ClearFullRows(game.board);
  if (removal.count == 0) return;
  if (AddClearedRows(game.values, removal.count)) game.machine.playMusic(kFanfareMusic);
  for (const RowRun& run : removal.runs) FlashAndCollapse(game, run);
}

void FlashAndCollapse(StackrumGame& game, const RowRun& run) {
  Display& display = game.machine.display();
  const int top_y = kWellTop + kCellHeight * run.top;
  const Image rows =
      display.getImage(kWellLeft, top_y, kWellRight, kWellTop + kCellHeight * run.bottom + 7);
  game.machine.playMusic(kFanfareMusic);
  for (int flash = 0; flash < kFlashes; ++flash) {
    display.putImage(kWellLeft, top_y, rows, PutMode::kInverted);
    WaitOnClock(game.machine, kFlashSeconds);
    display.putImage(kWellLeft, top_y, rows, PutMode::kCopy);
    WaitOnClock(game.machine, kFlashSeconds);
  }
  // Everything above the run plus the run's first pixel row, which is
  // background, moves down by the run's height.
  const int drop_y = kCellHeight * run.rows();
  const Image above = display.getImage(kWellLeft, kWellTop, kWellRight, top_y);
  display.putImage(kWellLeft, kWellTop + drop_y, above, PutMode::kCopy);
  game.draw.PanelBox(kWellLeft, kWellTop, kWellRight, kWellTop + drop_y, 0, 0, 0, 0);
}

void UpdateLevel(StackrumGame& game) {
  ApplyLevelRule(game.values);
  DrawScoreValue(game);
  DrawLevelValue(game);
}

MilestoneOutcome CheckScoreMilestones(StackrumGame& game) {
  const Milestone milestone = ReachedMilestone(game.values);
  if (milestone == Milestone::kNone) return MilestoneOutcome::kPlayOn;
  game.machine.playMusic(kHighScoreMusic);
  ClearMessagePanel(game);
  DrawScoreValue(game);
  game.machine.playMusic(kHighScoreMusic);
  game.machine.playMusic(kHighScoreMusic);
  const std::string key = UpperCase(game.machine.waitKey());
  const MilestoneOutcome outcome = AnswerMilestone(game.values, milestone, key);
  if (milestone == Milestone::kFirst && outcome == MilestoneOutcome::kPlayOn) ShowGameKeys(game);
  return outcome;
}

}  // namespace zelvoria
