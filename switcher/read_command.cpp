/*
 * Polls the keyboard and the mouse in one loop until either gives a command. The right and middle
 * buttons are turned into keys before the keys are sorted out, so both take the same path to the
 * caller; a left click leaves at once with an empty key and its position.
 */
#include "switcher/read_command.h"

#include <cctype>

namespace zelvoria {

namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

}  // namespace

bool IsLetter(const std::string& key, char letter) {
  return key.size() == 1 && std::toupper(static_cast<unsigned char>(key[0])) ==
                                std::toupper(static_cast<unsigned char>(letter));
}

SwitcherInput ReadCommand(KivetraRun& run, int mouse_x, int mouse_y) {
  SwitcherInput input;
  // Half a pause first, so that a button still held does not repeat at once.
  run.machine.busyWait(run.delay_count / 2);
  run.mouse.MouseMoveTo(mouse_x, mouse_y);
  int buttons = 0;
  int x = 0;
  int y = 0;
  run.mouse.MouseRead(buttons, x, y);
  for (;;) {
    input.key = run.machine.inkey();
    run.mouse.MouseShow();
    run.mouse.MouseRead(buttons, x, y);
    if (buttons == kLeftButton) {
      input.key.clear();
      input.click_x = x;
      input.click_y = y;
      return input;
    }
    // The values must match exactly: left and right held together read 3, which counts as no
    // button.
    if (buttons == kRightButton) input.key = std::string(1, kEnterKey);
    if (buttons == kMiddleButton) input.key = std::string(1, kEscKey);
    if (input.key.empty()) continue;
    if (input.key.size() == 1 && input.key[0] == kEscKey) return input;
    if (input.key.size() == 2) {
      input.code = static_cast<unsigned char>(input.key[1]);
      return input;
    }
    // A plain R is used up here and never reaches the caller.
    if (IsLetter(input.key, 'R')) {
      run.mouse.MouseInit();
      continue;
    }
    return input;
  }
}

}  // namespace zelvoria
