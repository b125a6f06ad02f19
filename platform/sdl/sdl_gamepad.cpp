/*
 * Turns SDL game controller events into key-down events appended to the caller's list. Controllers
 * found by openAll and those announced later both go through open, which keeps one handle per
 * joystick instance id. A button press is looked up in the map; a left stick move is compared with
 * the lean last stored for that axis. Closing must happen while SDL is still running.
 */
#include "platform/sdl/sdl_gamepad.h"

#include <optional>

#include "platform/headless/key_names.h"

namespace zelvoria {
namespace {

void pushKey(HostKey key, std::vector<InputEvent>& out) {
  InputEvent event;
  event.type = InputEvent::Type::kKeyDown;
  event.key = key;
  out.push_back(event);
}

}  // namespace

GamepadMap defaultGamepadMap() {
  GamepadMap map;
  const std::pair<const char*, const char*> keys[] = {
      {"dpup", "Up"}, {"dpdown", "Down"}, {"dpleft", "Left"}, {"dpright", "Right"}, {"a", "Enter"},
      {"b", "Space"}, {"x", "0"},         {"y", "y"},         {"start", "p"},       {"back", "Esc"},
  };
  for (const auto& [button, key] : keys) setGamepadKey(map, button, key);
  return map;
}

std::string setGamepadKey(GamepadMap& map, std::string_view button, std::string_view key) {
  const std::string button_name(button);
  const SDL_GameControllerButton which = SDL_GameControllerGetButtonFromString(button_name.c_str());
  if (which == SDL_CONTROLLER_BUTTON_INVALID) return "no gamepad button '" + button_name + "'";
  if (key == "none") {
    map.erase(which);
    return {};
  }
  // Both names are checked before the map is written, so an error leaves the button's old key in
  // place.
  const std::optional<InputEvent> event = keyEventForName(key);
  if (!event) return "no key '" + std::string(key) + "'";
  map[which] = *event;
  return {};
}

GamepadInput::~GamepadInput() {
  // Does nothing after an earlier closeAll, which leaves no handles behind.
  closeAll();
}

void GamepadInput::closeAll() {
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
  open_.clear();
  leaning_.clear();
}

void GamepadInput::openAll() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

void GamepadInput::open(int device_index) {
  if (!SDL_IsGameController(device_index)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (!controller) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // A device-added event can name a controller openAll already opened; its entry must stay owed
  // just one close.
  if (open_.count(id)) {
    SDL_GameControllerClose(controller);  // opened already: SDL counts the second open
    return;
  }
  open_[id] = controller;
}

void GamepadInput::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      open(event.cdevice.which);
      return;
    // Here `which` is an instance id, the key of open_; in the added event it is a device index.
    case SDL_CONTROLLERDEVICEREMOVED: {
      const auto found = open_.find(event.cdevice.which);
      if (found == open_.end()) return;
      SDL_GameControllerClose(found->second);
      open_.erase(found);
      std::erase_if(leaning_,
                    [&](const auto& entry) { return entry.first.first == event.cdevice.which; });
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN: {
      const auto found = map_.find(static_cast<SDL_GameControllerButton>(event.cbutton.button));
      if (found != map_.end()) out.push_back(found->second);
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const int axis = event.caxis.axis;
      if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
      int& leaning = leaning_[{event.caxis.which, axis}];
      const int value = event.caxis.value;
      // Between the thresholds the old lean stands, so a jittering stick does not repeat its key:
      // on the X axis 16000 gives Right, 12000 changes nothing, 7999 clears the lean, and 16000
      // gives Right again.
      int now = leaning;
      if (value >= kStickPress) now = 1;
      if (value <= -kStickPress) now = -1;
      if (value > -kStickRelease && value < kStickRelease) now = 0;
      // A swing straight from one side to the other gives a key without a stop at the centre.
      if (now != 0 && now != leaning) {
        const bool across = axis == SDL_CONTROLLER_AXIS_LEFTX;
        pushKey(across ? (now > 0 ? HostKey::kRight : HostKey::kLeft)
                       : (now > 0 ? HostKey::kDown : HostKey::kUp),
                out);
      }
      leaning = now;
      return;
    }
    default:
      return;
  }
}

}  // namespace zelvoria
