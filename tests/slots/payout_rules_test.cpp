// The reel strips against the ten payout rules, and what a spin does to the
// money values, the streak and the free-spin credit.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "platform/random.h"
#include "slots/reels.h"
#include "slots/slot_values.h"
#include "tests/slots/slots_harness.h"

namespace zelvoria {
namespace {

using enum Symbol;
using testing::SlotRun;

// Walks all 11 x 11 x 6 = 726 stop combinations, so the expected counts must add up to 726: 222
// wins and 504 spins without a win. Changing a symbol on a strip shifts these counts.
TEST(PayoutRules, CountsOverEveryCombinationOfStops) {
  for (int credit : {0, 1}) {
    std::map<int, int> count;
    for (int a = 1; a <= 11; ++a) {
      for (int b = 1; b <= 11; ++b) {
        for (int c = 1; c <= 6; ++c) {
          ++count[PayoutRule(StripSymbol(0, a), StripSymbol(1, b), StripSymbol(2, c), credit)];
        }
      }
    }
    // The 504 spins without a win are rule 10, or rule 9 with the credit.
    const std::map<int, int> expected = {{1, 6},  {2, 18},  {3, 4},
                                         {4, 9},  {5, 4},   {6, 1},
                                         {7, 36}, {8, 144}, {credit == 1 ? 9 : 10, 504}};
    EXPECT_EQ(count, expected) << "credit " << credit;
  }
}

// Several of these triples fit more than one rule. Three cherries also begin with two cherries,
// which is rule 7, yet must give 2; bar, cherry, bar stays rule 1 even with a credit waiting.
TEST(PayoutRules, FirstMatchingRuleWins) {
  struct Case {
    Symbol w1, w2, w3;
    int credit;
    int rule;
  };
  const Case cases[] = {
      {kBar, kCherry, kBar, 0, 1},       {kBar, kCherry, kBar, 1, 1},
      {kCherry, kCherry, kCherry, 0, 2}, {kBar, kBar, kBar, 0, 3},
      {kPlum, kPlum, kPlum, 0, 4},       {kOrange, kOrange, kOrange, 0, 5},
      {kLemon, kLemon, kLemon, 1, 6},    {kCherry, kCherry, kPlum, 0, 7},
      {kCherry, kBar, kCherry, 0, 8},    {kPlum, kCherry, kCherry, 0, 10},
      {kPlum, kCherry, kCherry, 1, 9},   {kBar, kBar, kCherry, 0, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PayoutRule(c.w1, c.w2, c.w3, c.credit), c.rule)
        << SymbolName(c.w1) << SymbolName(c.w2) << SymbolName(c.w3) << " credit " << c.credit;
  }
}

TEST(PayoutRules, StripsHoldTheirSymbolsAndNames) {
  // Stops count from 1, so 11 and 6 here are the last stops of their strips.
  EXPECT_EQ(StripSymbol(0, 1), kOrange);
  EXPECT_EQ(StripSymbol(0, 11), kBar);
  EXPECT_EQ(StripSymbol(1, 4), kCherry);
  EXPECT_EQ(StripSymbol(2, 6), kCherry);
  // The padding is part of the name: each of these is six characters wide.
  EXPECT_EQ(SymbolName(kPlum), " PLUM ");
  EXPECT_EQ(SymbolName(kBar), "*BAR* ");
  EXPECT_EQ(SymbolName(kLemon), "LEMON ");
}

TEST(PayoutRules, FourRandomNumbersMakeTheStopsAndTheFirstForWindowThreeIsDropped) {
  // Equal seeds keep both generators in step, so b can replay by hand the numbers PickStops draws
  // from a.
  Random a;
  a.seed(17);
  Random b;
  b.seed(17);
  for (int spin = 0; spin < 200; ++spin) {
    const std::array<int, 3> stops = PickStops(a);
    // The cast truncates: a draw of 0.5 gives 0.5 * 11 + 1 = 6.5, which is stop 6.
    const int w1 = static_cast<int>(b.next() * 11 + 1);
    const int w2 = static_cast<int>(b.next() * 11 + 1);
    // Without this discarded draw, w3 would use the wrong number and every later spin would be one
    // draw out of step.
    b.next();
    const int w3 = static_cast<int>(b.next() * 6 + 1);
    ASSERT_EQ(stops, (std::array<int, 3>{w1, w2, w3}));
    ASSERT_GE(stops[2], 1);
    ASSERT_LE(stops[2], 6);
  }
}

// The stops of the first combination that shows these symbols.
std::array<int, 3> StopsFor(Symbol w1, Symbol w2, Symbol w3) {
  const std::array<Symbol, 3> wanted = {w1, w2, w3};
  // A symbol missing from its strip leaves 0 here, which is not a stop, so callers must ask only
  // for symbols the strip holds.
  std::array<int, 3> stops{};
  for (int w = 0; w < 3; ++w) {
    for (int stop = 1; stop <= kStripLengths[static_cast<std::size_t>(w)]; ++stop) {
      if (StripSymbol(w, stop) == wanted[static_cast<std::size_t>(w)]) {
        stops[static_cast<std::size_t>(w)] = stop;
        break;
      }
    }
  }
  return stops;
}

// The tests fill this by position, so the field order must match the braces in Of and in every
// expected value.
struct Values {
  int total, winnings, loses, credit, streak;
  bool operator==(const Values&) const = default;
};
// googletest finds this by name and uses it to print readable values when a comparison fails.
void PrintTo(const Values& v, std::ostream* os) {
  *os << "total " << v.total << " winnings " << v.winnings << " loses " << v.loses << " credit "
      << v.credit << " streak " << v.streak;
}
Values Of(const SlotValues& v) {
  return {v.GrandTotal, v.Winnings, v.Loses, v.FreeSpinCredit, v.WinStreak};
}

class Spins : public ::testing::Test {
 protected:
  void SetUp() override {
    run_.graphics();
    game_ = &run_.game();
  }
  // Values carry over from one spin to the next within a test, so expected results are running
  // totals.
  Values spin(Symbol w1, Symbol w2, Symbol w3) {
    SpinToStops(*game_, StopsFor(w1, w2, w3));
    return Of(game_->values);
  }
  SlotRun run_;
  CorrazoGame* game_ = nullptr;
};

TEST_F(Spins, BarCherryBarPaysFifteenSetsTheCreditAndLeavesTheStreak) {
  game_->values.WinStreak = 2;
  // The starting total is 25, so a win of 15 gives 40.
  EXPECT_EQ(spin(kBar, kCherry, kBar), (Values{40, 15, 0, 1, 2}));
  // The streak is untouched: the next win is the third in a row.
  EXPECT_EQ(spin(kCherry, kPlum, kPlum), (Values{40 + 25 + 2, 15 + 25 + 2, 0, 1, 0}));
}

TEST_F(Spins, CherriesOnlyInWindowsTwoAndThreePayNothing) {
  // The bet of 2 comes off the total, 25 - 2 = 23, and Loses runs downwards as a negative number.
  EXPECT_EQ(spin(kPlum, kCherry, kCherry), (Values{23, 0, -2, 0, 0}));
}

// Each win pays 2, and the third adds 25: 29 + 2 + 25 = 56. The streak then returns to 0, so the
// next bonus needs three more wins.
TEST_F(Spins, TheThirdWinInARowEarnsTheBonusAndTheSixthTheNext) {
  const Values after[] = {
      {27, 2, 0, 0, 1},  {29, 4, 0, 0, 2},  {56, 31, 0, 0, 0},
      {58, 33, 0, 0, 1}, {60, 35, 0, 0, 2}, {87, 62, 0, 0, 0},
  };
  for (const Values& expected : after) EXPECT_EQ(spin(kCherry, kPlum, kPlum), expected);
}

// After each step the total equals 25 + winnings + loses, as in 25 + 19 - 18 = 26 at the end.
TEST_F(Spins, LemonsAndUsedFreeSpinsKeepTheStreakAndOnlyRuleNineTakesTheCredit) {
  spin(kCherry, kPlum, kPlum);                                           // win 1
  EXPECT_EQ(spin(kLemon, kLemon, kLemon), (Values{19, 2, -8, 0, 1}));    // lemons: -8
  EXPECT_EQ(spin(kBar, kCherry, kBar), (Values{34, 17, -8, 1, 1}));      // credit
  EXPECT_EQ(spin(kLemon, kLemon, kLemon), (Values{26, 17, -16, 1, 1}));  // credit stays
  EXPECT_EQ(spin(kCherry, kPlum, kPlum), (Values{28, 19, -16, 1, 2}));   // win keeps it
  // The same losing stops are spun twice: the first time the credit absorbs the loss and spares
  // the streak, the second time the spin costs 2 and clears it.
  EXPECT_EQ(spin(kPlum, kBar, kBar), (Values{28, 19, -16, 0, 2}));       // free spin
  EXPECT_EQ(spin(kPlum, kBar, kBar), (Values{26, 19, -18, 0, 0}));       // plain loss
}

TEST_F(Spins, EveryTripleAndCherryRulePaysItsAmount) {
  struct Case {
    Symbol w1, w2, w3;
    int paid;
  };
  const Case cases[] = {{kCherry, kCherry, kCherry, 10}, {kBar, kBar, kBar, 50},
                        {kPlum, kPlum, kPlum, 25},       {kOrange, kOrange, kOrange, 35},
                        {kCherry, kCherry, kBar, 4},     {kCherry, kBar, kBar, 2}};
  for (const Case& c : cases) {
    // Starting afresh keeps the streak at 1; otherwise the third case would also collect the
    // bonus.
    game_->values = SlotValues{};
    EXPECT_EQ(spin(c.w1, c.w2, c.w3), (Values{25 + c.paid, c.paid, 0, 0, 1})) << c.paid;
  }
}

TEST_F(Spins, TotalsAreHeldAtTheEndsOfTheSixteenBitRange) {
  // 32760 + 50 would be 32810, so the total stops at 32767. On the way down, -32767 - 8 would be
  // -32775 and stops at -32768.
  game_->values.GrandTotal = 32760;
  game_->values.Winnings = 32767;
  spin(kBar, kBar, kBar);
  EXPECT_EQ(game_->values.GrandTotal, 32767);
  EXPECT_EQ(game_->values.Winnings, 32767);
  game_->values.GrandTotal = -32767;
  game_->values.Loses = -32766;
  spin(kLemon, kLemon, kLemon);
  EXPECT_EQ(game_->values.GrandTotal, -32768);
  EXPECT_EQ(game_->values.Loses, -32768);
  // Inside the range the sum is left as it is.
  EXPECT_EQ(HeldSum(100, -2), 98);
}

}  // namespace
}  // namespace zelvoria
