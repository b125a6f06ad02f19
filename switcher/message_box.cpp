/*
 * Shows one line of text in a framed box on page 0, after saving that page to page 1, and copies
 * it back once two seconds have passed or a key is waiting.
 */
#include "switcher/message_box.h"

#include "platform/video/display.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/sound_effects.h"
#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

constexpr double kMessageSeconds = 2.0;
constexpr double kSecondsPerDay = 86400.0;

}  // namespace

int TrimmedLength(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? 0 : static_cast<int>(end + 1);
}

void ShowMessage(KivetraRun& run, std::string_view text) {
  Machine& machine = run.machine;
  run.mouse.MouseHide();
  machine.display().copyPage(0, 1);
  PlayEffect(machine, run.sound_off, 2);
  Font8(machine);
  FramedWell(run.draw, 145, 150, 474, 200, 8, 7, 0, 0, WellOutline::kBlack);
  // Four pixels a character, half of eight, centre the text on x 308: 15 characters start at 248.
  run.draw.TextAt(text, 308 - 4 * TrimmedLength(text), 173, 14, 8);
  // The clock runs round at midnight; the wait goes on across it.
  const double start = machine.timer();
  for (;;) {
    if (machine.keyWaiting()) break;
    double passed = machine.timer() - start;
    // A wait from 86399 to 0.5 gives -86398.5, and the day added makes it 1.5.
    if (passed < 0) passed += kSecondsPerDay;
    if (passed >= kMessageSeconds) break;
  }
  machine.display().copyPage(1, 0);
}

}  // namespace zelvoria
