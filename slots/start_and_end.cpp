/*
 * Brings the slot machine from setting the graphics mode to a ready screen, and later from the
 * farewell to the program's end. The order in SlotStartUp matters: the mode is set before anything
 * is drawn, and the pictures are loaded before the screen that shows them. The processor rating is
 * turned into DelayCount, which the spin and the closing animation use for their pauses. Failures
 * on the way go to EndOnStartFailure, which does not return.
 */
#include "slots/start_and_end.h"

#include <array>
#include <string>

#include "platform/random.h"
#include "platform/registers.h"
#include "platform/video/display.h"
#include "slots/machine_screen.h"
#include "slots/reels.h"
#include "slots/slot_pictures.h"
#include "slots/suite_pictures.h"
#include "slots/totals.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/suite_settings.h"
#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

struct DelayStep {
  int up_to_mhz;
  int delay_count;
};

// Must stay in rising order, since DelayCountFor takes the first step that fits: a rating of 12
// passes 5 and 11 and gets 100 from the 16 step. Above 51 the fastest count applies.
constexpr std::array<DelayStep, 7> kDelaySteps = {{
    {5, 5},
    {11, 20},
    {16, 100},
    {27, 200},
    {35, 320},
    {40, 650},
    {51, 5250},
}};
constexpr int kFastestDelayCount = 32767;

void SetGraphicsMode(Machine& machine) {
  Registers regs;
  // AH = 0 asks the video BIOS to set a mode, and AL = 10h is the 640 x 350 EGA mode.
  regs.ax = 0x0010;
  machine.interrupt(0x10, regs);
}

// The first symbols the machine shows, without clearing the windows.
void PutFirstSymbols(CorrazoGame& game) {
  PutSymbol(game, 0, Symbol::kOrange);
  PutSymbol(game, 1, Symbol::kCherry);
  PutSymbol(game, 2, Symbol::kLemon);
}

}  // namespace

void EndOnStartFailure(CorrazoGame& game, const std::string& text) {
  // The failure can come while the blank page 1 is shown, as when the background cannot be read,
  // so page 0 is brought back first.
  game.machine.display().setPages(0, 0);
  game.draw.SetToolkitPage(0);
  PlanarDrawing& draw = game.draw;
  FramedWell(draw, 155, 150, 435, 208, 5, 8, 0, 0, WellOutline::kBlack);
  const auto centred = [](const std::string& line) {
    // Characters are 8 pixels wide, so half a line is 4 per character: the 13 of "Press any key"
    // start at 295 - 52 = 243.
    return 295 - 4 * static_cast<int>(line.size());
  };
  draw.TextAt(text, centred(text), 160, 15, 5);
  draw.TextAt("Press any key", centred("Press any key"), 182, 14, 5);
  game.machine.waitKey();
  game.machine.endWithFailure();
}

int DelayCountFor(int speed_rating) {
  for (const DelayStep& step : kDelaySteps) {
    if (speed_rating <= step.up_to_mhz) return step.delay_count;
  }
  return kFastestDelayCount;
}

int SecondsOfTime(const std::string& time_of_day) {
  // The seconds stand at positions 6 and 7: "12:34:56" gives 56.
  if (time_of_day.size() < 8) return 0;
  const char tens = time_of_day[6];
  const char units = time_of_day[7];
  if (tens < '0' || tens > '5' || units < '0' || units > '9') return 0;
  return (tens - '0') * 10 + (units - '0');
}

void SlotStartUp(CorrazoGame& game) {
  Machine& machine = game.machine;
  Display& display = machine.display();
  SetGraphicsMode(machine);
  display.setPages(0, 0);
  game.draw.SetToolkitPage(0);
  FramedWell(game.draw, 195, 158, 395, 200, 5, 8, 0, 0, WellOutline::kBlack);
  game.draw.TextAt("One Moment...", 255, 173, 15, 5);
  machine.dos().closeAll();

  game.SpeedRating = CpuMhz(machine, CpuType(machine));
  game.DelayCount = DelayCountFor(game.SpeedRating);
  const auto setting = [&](std::string_view file) {
    return SettingsFileName(SettingsReader::kSlotMachine, machine, file);
  };
  game.sound.SoundOff = ReadSoundOff(machine, setting(kSoundOffFile));
  game.mouse_speed = ReadMouseSpeed(machine, setting(kMouseSpeedFile));
  ReadSoundDevices(machine, setting(kSoundDeviceFile), game.sound.FmDevice,
                   game.sound.SpeakerDevice);

  const std::vector<PictureProvision> provided =
      ProvideSuitePictures(machine.dos(), game.suite_pictures, kAllPictureFiles);
  for (std::size_t i = 0; i < provided.size(); ++i) {
    // Only a failed copy stops the game here. A picture without a source is left to the loaders,
    // which can do without a symbol but not the background.
    if (provided[i] == PictureProvision::kRefused) {
      EndOnStartFailure(game, "Cannot copy " + std::string(kAllPictureFiles[i]));
    }
  }
  LoadSlotPictures(game);
  display.setPages(0, 1);
  ShowBackground(game, kBackgroundFile);
  PutFirstSymbols(game);

  game.mouse.MouseInit();
  if (game.mouse_speed >= 1) game.mouse.MouseSpeed(game.mouse_speed);
  game.values.GrandTotal = kStartingTotal;
  machine.random().seed(SecondsOfTime(machine.time()));
  ReadHighScore(game);
  DrawMachineScreen(game);
  display.setPages(0, 0);
}

void ClosingAnimation(CorrazoGame& game) {
  Display& display = game.machine.display();
  int x2 = 649, y1 = 1, y2 = 349, c = 0;
  game.mouse.MouseHide();
  for (int x1 = 1; x1 <= 324; ++x1) {
    --x2;
    // The height shrinks on every second step only. After 324 steps the frame is down to x 324 to
    // 325 and y 163 to 187.
    if (++c == 2) {
      ++y1;
      --y2;
      c = 0;
    }
    // The black box just outside wipes what the new red one does not cover of the previous frame.
    display.box(x1 - 1, y1 - 1, x2 + 1, y2 + 1, 0);
    display.box(x1, y1, x2, y2, 12);
    // Whole-number division: the counts 5 and 20 of the slowest processors give 0 here.
    game.machine.busyWait(game.DelayCount / 35);
  }
  display.boxFill(x2 - 4, y1 - 5, x2 + 4, y2 + 5, 0);
  int a = 45, b = 590;
  for (int i = 0; i < 28; ++i) {
    b -= 10;
    // After 28 rounds a is 325, the column where the frame closed, and the circle below is centred
    // on it.
    a += 10;
    game.draw.PlaneLine(a, y1 - 5, b, y1 - 5, 15);
    game.machine.busyWait(game.DelayCount / 4);
    game.draw.PlaneLine(1, y1 - 5, 600, y1 - 5, 0);
  }
  game.effect(1);
  display.circle(a, y1 - 5, 7, 15);
  display.pset(a, y1 - 5, 15);
  for (PlaneImage& picture : game.pictures) picture = PlaneImage{};
  game.machine.busyWait(game.DelayCount / 3);
  game.effect(2);
  display.pset(a, y1 - 5, 0);
}

void EndPlay(CorrazoGame& game) {
  Farewell(game);
  ClosingAnimation(game);
  // Closed first, since ending the machine does not return.
  game.high_score_file.close();
  game.machine.end();
}

}  // namespace zelvoria
