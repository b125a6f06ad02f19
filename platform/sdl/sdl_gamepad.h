// A gamepad (an SDL game controller, plugged in before or while a program
// runs) as keys of the keyboard. The left stick is the arrow keys; each
// button gives the key its map names, by default: the d-pad the arrow keys,
// A Enter, B Space, X 0 (the falling-blocks game's first level), Y the letter
// Y (yes at the game's prompts), Start P (pause) and Back Esc. That plays the
// falling-blocks game and moves through the start menu. A press gives one
// key; holding gives no repeats.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_event.h"

namespace zelvoria {

// The key each button gives; a button not in it gives none.
using GamepadMap = std::map<SDL_GameControllerButton, InputEvent>;

GamepadMap defaultGamepadMap();

// Sets the key of `button` (SDL's name: a, b, x, y, back, start, dpup,
// leftshoulder, ...) to `key` (a key name as the runner's scripts write them:
// Enter, Esc, Space, Up, F1, a character; "none" takes the key away). Gives
// what is wrong with either, or nothing.
std::string setGamepadKey(GamepadMap& map, std::string_view button, std::string_view key);

// How far a stick must lean to count as an arrow key (of 32767), and how far
// back it must come before it counts again.
inline constexpr int kStickPress = 16000;
inline constexpr int kStickRelease = 8000;

class GamepadInput {
 public:
  explicit GamepadInput(GamepadMap map = defaultGamepadMap()) : map_(std::move(map)) {}
  ~GamepadInput();
  GamepadInput(const GamepadInput&) = delete;
  GamepadInput& operator=(const GamepadInput&) = delete;

  void setMap(GamepadMap map) { map_ = std::move(map); }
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
  GamepadMap map_;
  // -1, 0 or +1: which way each stick axis leans now.
  std::map<std::pair<SDL_JoystickID, int>, int> leaning_;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace zelvoria
