/*
 * Carries a spin from stop numbers to money. The stops, drawn at random or given, become symbols
 * through the strips; the windows then settle from left to right while those still to come keep
 * turning, and the three symbols are matched to one payout rule. The state lives in the
 * CorrazoGame passed in, where the win streak and the free-spin credit carry over from one spin to
 * the next.
 */
#include "slots/reels.h"

#include <cmath>

#include "platform/random.h"
#include "slots/plane_image_put.h"

namespace zelvoria {

namespace {

using enum Symbol;

// A symbol's odds are the number of times it stands on a strip: the cherry has 3 stops of 11 here,
// the lemon 1. The strip lengths must agree with the factors 11 and 6 in PickStops, or some stops
// would never come up or lie past the end.
constexpr std::array<Symbol, 11> kStrip1 = {kOrange, kPlum, kLemon,  kBar,  kCherry, kCherry,
                                            kCherry, kPlum, kOrange, kPlum, kBar};
constexpr std::array<Symbol, 11> kStrip2 = {kBar,    kLemon,  kPlum,   kCherry, kPlum, kOrange,
                                            kCherry, kCherry, kOrange, kPlum,   kBar};
constexpr std::array<Symbol, 6> kStrip3 = {kPlum, kBar, kCherry, kLemon, kOrange, kCherry};

constexpr std::array<int, kWindowCount> kAreaLeft = {86, 156, 228};
constexpr std::array<int, kWindowCount> kSymbolLeft = {100, 170, 242};

// The frames of the spin show the symbols in this order.
constexpr std::array<Symbol, 5> kFrameSymbols = {kOrange, kCherry, kPlum, kLemon, kBar};
constexpr int kRoundsPerStop = 4;

constexpr int kWinColour = 15;
constexpr int kMessageBackground = 9;
constexpr char kBlankCell = '\xFF';

// The frames of the spinning windows `first`..2.
void Turn(CorrazoGame& game, int first) {
  // One call shows 4 * 5 = 20 frames. Windows left of `first` are not touched, so a settled symbol
  // stays on screen.
  for (int round = 0; round < kRoundsPerStop; ++round) {
    for (Symbol symbol : kFrameSymbols) {
      for (int w = first; w < kWindowCount; ++w) {
        const Rect area = WindowArea(w);
        game.draw.PanelBox(area.x1, area.y1, area.x2, area.y2, 5, 5, 0, 0);
      }
      for (int w = first; w < kWindowCount; ++w) PutSymbol(game, w, symbol);
      SpinTick(game.machine, game.sound, game.DelayCount);
    }
  }
}

void ClearWindows(CorrazoGame& game, int first) {
  // Needed before a final symbol is put, because PutSymbol does not clear and the pictures differ
  // in size: a plum, 28 pixels wide, would leave parts of a 55-pixel bar beside it.
  for (int w = first; w < kWindowCount; ++w) {
    const Rect area = WindowArea(w);
    game.draw.PanelBox(area.x1, area.y1, area.x2, area.y2, 5, 5, 0, 0);
  }
}

void AddWinnings(CorrazoGame& game, int amount) {
  game.values.Winnings = HeldSum(game.values.Winnings, amount);
}
void AddToTotal(CorrazoGame& game, int amount) {
  game.values.GrandTotal = HeldSum(game.values.GrandTotal, amount);
}
void AddLoss(CorrazoGame& game, int amount) {
  // `amount` is given as a positive number but Loses runs downwards: two losses of 2 from 0 leave
  // -4.
  game.values.Loses = HeldSum(game.values.Loses, -amount);
}
void Effects(CorrazoGame& game, std::initializer_list<int> effects) {
  for (int n : effects) game.effect(n);
}

// Rules 2-5, 7 and 8: the sounds before the celebration, the amount won and
// its message.
void Win(CorrazoGame& game, std::initializer_list<int> before, int amount,
         std::initializer_list<int> after, std::string_view message) {
  // The celebration may add a bonus of its own and writes to the same message line, so the win's
  // message has to come after it to be the one left standing.
  AddWinnings(game, amount);
  Effects(game, before);
  WinCelebration(game);
  Effects(game, after);
  ShowMessage(game, message);
  AddToTotal(game, amount);
}

void Pay(CorrazoGame& game, int rule) {
  SlotValues& v = game.values;
  // Exactly one case runs for a spin. The streak grows only through WinCelebration and is cleared
  // by the default case; rules 1, 6 and 9 leave it as it was.
  switch (rule) {
    case 1:
      // Set rather than added, so credits do not pile up. The credit outlasts wins and lemon
      // losses until rule 9 uses it.
      v.FreeSpinCredit = 1;
      game.draw.TextAtCell("Free Spin!", kFreeSpinRow, kMessageColumn, kWinColour,
                           kMessageBackground);
      AddWinnings(game, 15);
      Effects(game, {4, 3, 1, 2});
      ShowMessage(game, "You WIN $15.00");
      AddToTotal(game, 15);
      return;
    case 2:
      Win(game, {}, 10, {}, "You WIN $10.00");
      return;
    case 3:
      Win(game, {}, 50, {4, 1, 3, 2, 3, 1}, "You WIN $50.00");
      return;
    case 4:
      Win(game, {1, 4}, 25, {}, "You WIN $25.00");
      return;
    case 5:
      Win(game, {2, 4}, 35, {}, "You WIN $35.00");
      return;
    case 6:
      Effects(game, {1, 1, 4});
      ShowMessage(game, "Lemons Lose!");
      AddToTotal(game, -8);
      AddLoss(game, 8);
      return;
    case 7:
      Win(game, {}, 4, {}, "You WIN $4.00");
      return;
    case 8:
      Win(game, {}, 2, {}, "You WIN $2.00");
      return;
    case 9:
      ShowMessage(game, std::string("FREE Spin! ") + kBlankCell);
      game.effect(3);
      v.FreeSpinCredit = 0;
      return;
    default:
      ShowMessage(game, std::string("You LOSE!  ") + kBlankCell);
      Effects(game, {3, 1});
      AddLoss(game, 2);
      v.WinStreak = 0;
      AddToTotal(game, -2);
      return;
  }
}

}  // namespace

std::string_view SymbolName(Symbol symbol) {
  switch (symbol) {
    case kOrange:
      return "ORANGE";
    case kPlum:
      return " PLUM ";
    case kLemon:
      return "LEMON ";
    case kBar:
      return "*BAR* ";
    case kCherry:
      return "CHERRY";
  }
  return "";
}

Picture SymbolPicture(Symbol symbol) {
  switch (symbol) {
    case kOrange:
      return Picture::kOrange;
    case kPlum:
      return Picture::kPlum;
    case kLemon:
      return Picture::kLemon;
    case kBar:
      return Picture::kBar;
    case kCherry:
      return Picture::kCherry;
  }
  return Picture::kCherry;
}

Symbol StripSymbol(int window, int stop) {
  // `stop` counts from 1, hence the - 1, and must lie within the strip's length, since nothing
  // checks it here.
  switch (window) {
    case 0:
      return kStrip1[static_cast<std::size_t>(stop - 1)];
    case 1:
      return kStrip2[static_cast<std::size_t>(stop - 1)];
    default:
      return kStrip3[static_cast<std::size_t>(stop - 1)];
  }
}

Rect WindowArea(int window) {
  const int left = kAreaLeft[static_cast<std::size_t>(window)];
  return {left, 90, left + 54, 126};
}

Rect SymbolRect(int window, Symbol symbol) {
  // PutPlaneImage steps through the picture data by the width of this rectangle, so the width must
  // give the same number of bytes per row as the picture has, or the rows would shear.
  const int left = kSymbolLeft[static_cast<std::size_t>(window)];
  switch (symbol) {
    case kOrange:
      return {left, 90, left + 35, 124};
    case kPlum:
      return {left, 92, left + 27, 121};
    case kCherry:
      // The third window is one pixel narrower for the cherry.
      return {left, 92, window == 2 ? left + 35 : left + 36, 124};
    case kBar: {
      const Rect area = WindowArea(window);
      return {area.x1, 92, area.x2, 118};
    }
    case kLemon:
      return {left, 90, left + 29, 126};
  }
  return {left, 90, left, 90};
}

int PayoutRule(Symbol w1, Symbol w2, Symbol w3, int free_spin_credit) {
  if (w1 == kBar && w2 == kCherry && w3 == kBar) return 1;
  // Three of a kind is tested before the cherry rules, otherwise three cherries would pay as rule
  // 7. Cherry, cherry, bar gives 7, and cherry, plum, cherry gives 8.
  if (w1 == w2 && w2 == w3) {
    switch (w1) {
      case kCherry:
        return 2;
      case kBar:
        return 3;
      case kPlum:
        return 4;
      case kOrange:
        return 5;
      case kLemon:
        return 6;
    }
  }
  if (w1 == kCherry && w2 == kCherry) return 7;
  if (w1 == kCherry) return 8;
  // The credit is looked at only when no other rule fits, so it is never spent on a spin that
  // wins.
  return free_spin_credit == 1 ? 9 : 10;
}

std::array<int, kWindowCount> PickStops(Random& random) {
  std::array<int, kWindowCount> stops{};
  // A random number of 0.5 gives floor(0.5 * 11 + 1) = 6.
  for (int& stop : stops) stop = static_cast<int>(std::floor(random.next() * 11 + 1));
  // Replaces the loop's value for the third window. That earlier draw still moves the generator
  // on, so leaving it out would change every later spin from the same seed.
  stops[2] = static_cast<int>(std::floor(random.next() * 6 + 1));
  return stops;
}

void PutSymbol(CorrazoGame& game, int window, Symbol symbol) {
  const Rect r = SymbolRect(window, symbol);
  PutPlaneImage(game.draw, game.picture(SymbolPicture(symbol)), r.x1, r.y1, r.x2, r.y2);
}

void ShowSymbol(CorrazoGame& game, int window, Symbol symbol) {
  const Rect area = WindowArea(window);
  game.draw.PanelBox(area.x1, area.y1, area.x2, area.y2, 5, 5, 0, 0);
  PutSymbol(game, window, symbol);
}

void ShowMessage(CorrazoGame& game, std::string_view text) {
  game.draw.TextAtCell(text, kMessageRow, kMessageColumn, kWinColour, kMessageBackground);
}

void SpinReels(CorrazoGame& game) {
  SpinToStops(game, PickStops(game.machine.random()));
}

void SpinToStops(CorrazoGame& game, const std::array<int, kWindowCount>& stops) {
  game.stops = stops;
  game.mouse.MouseHide();
  std::array<Symbol, kWindowCount> shown{};
  // The result is settled before the first frame; the animation has no influence on it.
  for (int w = 0; w < kWindowCount; ++w) shown[w] = StripSymbol(w, stops[w]);
  for (int w = 0; w < kWindowCount; ++w) {
    // Each pass turns window w and those to its right, so the windows settle after 20, 40 and 60
    // frames.
    Turn(game, w);
    ClearWindows(game, w);
    PutSymbol(game, w, shown[w]);
  }
  // Fourteen blanks cover the longest texts written to this line, such as "You WIN $15.00", so a
  // shorter message leaves no old characters behind.
  game.draw.TextAtCell(std::string(14, ' '), kMessageRow, kMessageColumn, 5, kMessageBackground);
  Pay(game, PayoutRule(shown[0], shown[1], shown[2], game.values.FreeSpinCredit));
}

void WinCelebration(CorrazoGame& game) {
  SlotValues& v = game.values;
  game.effect(1);
  game.effect(2);
  // The count goes from 2 to 3 on the third win, pays the bonus and returns to 0, so between spins
  // it stays within 0-2.
  if (++v.WinStreak == 3) {
    ShowMessage(game, "3 Wins/Row  ");
    Effects(game, {4, 3});
    AddWinnings(game, 25);
    ShowMessage(game, "$25.00 BONUS  ");
    AddToTotal(game, 25);
    game.machine.sleepSeconds(1);
    v.WinStreak = 0;
  }
  CoinRect& c = game.coin;
  // The coin starts from the same place at each win and slides 25 pixels right and down, ending at
  // (495, 250)-(556, 277).
  c = {470, 225, 531, 252};
  for (int step = 0; step < 25; ++step) {
    ++c.x1;
    ++c.y1;
    ++c.x2;
    ++c.y2;
    // Covers the row the coin has just left at its top. It also spans the new top row, so it must
    // be drawn before the coin.
    game.draw.PanelBox(c.x1 - 1, c.y1 - 1, c.x2 + 1, c.y1, 9, 9, 0, 0);
    PutPlaneImage(game.draw, game.picture(Picture::kCoin), c.x1, c.y1, c.x2, c.y2);
  }
}

}  // namespace zelvoria
