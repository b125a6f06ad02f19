// A gamepad (an SDL game controller, plugged in before or while a program
// runs) as keys of the keyboard: the d-pad and the left stick are the arrow
// keys, A is Enter, B is Space, X is 0 (the falling-blocks game's first
// level), Y is Y (yes at the game's prompts), Start is P (pause) and Back is
// Esc. That plays the falling-blocks game and moves through the start menu.
// A press gives one key; holding gives no repeats.
#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/input_event.h"

namespace zelvoria {

// The key a button gives; kNone for buttons without one.
HostKey hostKeyForButton(SDL_GameControllerButton button);

// How far a stick must lean to count as an arrow key (of 32767), and how far
// back it must come before it counts again.
inline constexpr int kStickPress = 16000;
inline constexpr int kStickRelease = 8000;

class GamepadInput {
 public:
  GamepadInput() = default;
  ~GamepadInput();
  GamepadInput(const GamepadInput&) = delete;
  GamepadInput& operator=(const GamepadInput&) = delete;

  // Opens the controllers already plugged in; needs SDL's game controller
  // subsystem.
  void openAll();
  // Closes them all (before SDL_Quit).
  void closeAll();
  // Opens and closes controllers as they come and go, and appends the keys
  // of button presses and stick moves; other events are ignored.
  void translate(const SDL_Event& event, std::vector<InputEvent>& out);
  int openCount() const { return static_cast<int>(open_.size()); }

 private:
  void open(int device_index);
  // -1, 0 or +1: which way each stick axis leans now.
  std::map<std::pair<SDL_JoystickID, int>, int> leaning_;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace zelvoria
