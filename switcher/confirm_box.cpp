#include "switcher/confirm_box.h"

#include "platform/video/display.h"
#include "switcher/message_box.h"
#include "switcher/read_command.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/sound_effects.h"
#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

struct BoxButton {
  int x1, y1, x2, y2;
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

constexpr BoxButton kContinue{219, 197, 299, 217};
constexpr BoxButton kAbort{321, 197, 401, 217};

void PressBoxButton(KivetraRun& run, const BoxButton& b) {
  BevelFrame(run.draw, b.x1, b.y1, b.x2, b.y2, 15, 8);
  run.machine.busyWait(run.delay_count);
  BevelFrame(run.draw, b.x1, b.y1, b.x2, b.y2, 8, 15);
}

std::string ReadAnswer(KivetraRun& run) {
  MouseServices& mouse = run.mouse;
  int buttons = 0;
  int x = 0;
  int y = 0;
  mouse.MouseReset();
  mouse.MouseRead(buttons, x, y);
  mouse.MouseLimits(187, 150, 433, 240);
  mouse.MouseShow();
  mouse.MouseMoveTo(248, 214);
  // A button already down belongs to the click that opened the box.
  bool released = buttons == 0;
  std::string key;
  while (key.empty()) {
    key = run.machine.inkey();
    mouse.MouseRead(buttons, x, y);
    if (buttons == 0) {
      released = true;
    } else if (released && kContinue.contains(x, y)) {
      return std::string(kContinueAnswer);
    } else if (released && kAbort.contains(x, y)) {
      return std::string(kAbortAnswer);
    }
  }
  if (IsLetter(key, 'C') || key == std::string(1, kEnterKey)) return std::string(kContinueAnswer);
  if (IsLetter(key, 'A')) return std::string(kAbortAnswer);
  if (IsLetter(key, 'R')) mouse.MouseInit();
  return key;
}

}  // namespace

std::string ConfirmBox(KivetraRun& run, std::string_view text) {
  Machine& machine = run.machine;
  machine.display().copyPage(0, 1);
  Font8(machine);
  FramedWell(run.draw, 187, 150, 433, 240, 7, 8, 0, 0, WellOutline::kBlack);
  BevelPanel(run.draw, 202, 165, 419, 182, 8, 12, 4);
  run.draw.TextAt(text, 310 - 4 * TrimmedLength(text), 171, 15, 4);
  BevelFrame(run.draw, kContinue.x1, kContinue.y1, kContinue.x2, kContinue.y2, 8, 15);
  BevelFrame(run.draw, kAbort.x1, kAbort.y1, kAbort.x2, kAbort.y2, 8, 15);
  run.draw.TextAt("Continue", 228, 204, 8, 7);
  run.draw.TextAt("Abort", 343, 204, 8, 7);
  PlayEffect(machine, run.sound_off, 1);

  const std::string answer = ReadAnswer(run);
  PlayEffect(machine, run.sound_off, 1);
  run.mouse.MouseHide();
  if (answer == kContinueAnswer) {
    PressBoxButton(run, kContinue);
  } else if (answer == kAbortAnswer || answer == std::string(1, kEscKey)) {
    PressBoxButton(run, kAbort);
  }
  machine.display().copyPage(1, 0);
  return answer;
}

}  // namespace zelvoria
