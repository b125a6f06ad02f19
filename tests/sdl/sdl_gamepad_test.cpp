// A gamepad as keys: the button table, the stick as arrow keys, and a
// controller plugged into a running window (one of SDL's virtual ones).
#include "platform/sdl/sdl_gamepad.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/sdl_host.h"

namespace zelvoria {
namespace {

std::vector<HostKey> keysOf(const std::vector<InputEvent>& events) {
  std::vector<HostKey> keys;
  for (const InputEvent& event : events) {
    if (event.type == InputEvent::Type::kKeyDown) keys.push_back(event.key);
  }
  return keys;
}

// What a key event stands for: "key 31" for a key, "text 'p'" for a character.
std::string describe(const InputEvent& event) {
  if (event.type == InputEvent::Type::kText) return std::string("text '") + char(event.text) + "'";
  return "key " + std::to_string(static_cast<int>(event.key));
}

std::string describeAll(const std::vector<InputEvent>& events) {
  std::string text;
  for (const InputEvent& event : events) text += describe(event) + "; ";
  return text;
}

std::string pressed(GamepadInput& gamepad, SDL_GameControllerButton button) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERBUTTONDOWN;
  event.cbutton.button = static_cast<Uint8>(button);
  std::vector<InputEvent> out;
  gamepad.translate(event, out);
  event.type = SDL_CONTROLLERBUTTONUP;
  gamepad.translate(event, out);  // a release gives no key
  return describeAll(out);
}

InputEvent keyDown(HostKey key) {
  InputEvent event;
  event.type = InputEvent::Type::kKeyDown;
  event.key = key;
  return event;
}

InputEvent typed(char c) {
  InputEvent event;
  event.type = InputEvent::Type::kText;
  event.text = static_cast<uint8_t>(c);
  return event;
}

TEST(Gamepad, ButtonsAreTheKeysThatPlayAndMoveThroughTheMenu) {
  const std::pair<SDL_GameControllerButton, std::vector<InputEvent>> table[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, {keyDown(HostKey::kUp)}},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {keyDown(HostKey::kDown)}},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {keyDown(HostKey::kLeft)}},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {keyDown(HostKey::kRight)}},
      {SDL_CONTROLLER_BUTTON_A, {keyDown(HostKey::kEnter)}},
      {SDL_CONTROLLER_BUTTON_B, {typed(' ')}},
      {SDL_CONTROLLER_BUTTON_X, {typed('0')}},
      {SDL_CONTROLLER_BUTTON_Y, {typed('y')}},
      {SDL_CONTROLLER_BUTTON_START, {typed('p')}},
      {SDL_CONTROLLER_BUTTON_BACK, {keyDown(HostKey::kEscape)}},
      {SDL_CONTROLLER_BUTTON_GUIDE, {}},
  };
  GamepadInput gamepad;
  for (const auto& [button, events] : table) {
    EXPECT_EQ(pressed(gamepad, button), describeAll(events)) << button;
  }
}

TEST(Gamepad, TheMapTakesKeyNamesAndRefusesUnknownOnes) {
  GamepadMap map = defaultGamepadMap();
  EXPECT_EQ(setGamepadKey(map, "leftshoulder", "F1"), "");
  EXPECT_EQ(setGamepadKey(map, "a", "Space"), "");
  EXPECT_EQ(setGamepadKey(map, "back", "none"), "");
  EXPECT_NE(setGamepadKey(map, "trigger", "Enter").find("trigger"), std::string::npos);
  EXPECT_NE(setGamepadKey(map, "b", "Hyper"), "");
  EXPECT_EQ(describe(map.at(SDL_CONTROLLER_BUTTON_B)), describe(typed(' '))) << "left as it was";
  GamepadInput gamepad(map);
  EXPECT_EQ(pressed(gamepad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
            describeAll({keyDown(HostKey::kF1)}));
  EXPECT_EQ(pressed(gamepad, SDL_CONTROLLER_BUTTON_A), describeAll({typed(' ')}));
  EXPECT_EQ(pressed(gamepad, SDL_CONTROLLER_BUTTON_BACK), "");
}

TEST(Gamepad, TheStickGivesOneArrowPerLean) {
  GamepadInput gamepad;
  std::vector<InputEvent> out;
  auto lean = [&](SDL_GameControllerAxis axis, int value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = static_cast<Sint16>(value);
    gamepad.translate(event, out);
  };
  lean(SDL_CONTROLLER_AXIS_LEFTX, 20000);   // right
  lean(SDL_CONTROLLER_AXIS_LEFTX, 30000);   // still right: nothing
  lean(SDL_CONTROLLER_AXIS_LEFTX, 12000);   // not back far enough: nothing
  lean(SDL_CONTROLLER_AXIS_LEFTX, 20000);   // nothing
  lean(SDL_CONTROLLER_AXIS_LEFTX, 0);       // back
  lean(SDL_CONTROLLER_AXIS_LEFTX, 20000);   // right again
  lean(SDL_CONTROLLER_AXIS_LEFTX, -20000);  // straight across: left
  lean(SDL_CONTROLLER_AXIS_LEFTY, 20000);   // down
  lean(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // up
  lean(SDL_CONTROLLER_AXIS_RIGHTX, 32767);  // the other stick: nothing
  EXPECT_EQ(keysOf(out), (std::vector{HostKey::kRight, HostKey::kRight, HostKey::kLeft,
                                      HostKey::kDown, HostKey::kUp}));
}

TEST(Gamepad, AControllerPluggedInWhileTheWindowRunsIsHeard) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // A window of the dummy driver never has the focus, which SDL asks of
  // a window before it hands it gamepad events.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SdlHostSettings settings;
  settings.audio = false;
  SdlHost host(settings);
  EXPECT_EQ(host.gamepadCount(), 0);

  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.name = "test pad";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  std::vector<InputEvent> out;
  host.pollInput(out);
  EXPECT_EQ(host.gamepadCount(), 1);

  SDL_Joystick* stick = SDL_JoystickOpen(device);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  // A virtual controller reports its state at each update.
  for (auto [button, down] : {std::pair{SDL_CONTROLLER_BUTTON_START, 1},
                              {SDL_CONTROLLER_BUTTON_START, 0},
                              {SDL_CONTROLLER_BUTTON_A, 1}}) {
    SDL_JoystickSetVirtualButton(stick, button, static_cast<Uint8>(down));
    SDL_JoystickUpdate();
  }
  host.pollInput(out);
  EXPECT_EQ(describeAll(out), describeAll({typed('p'), keyDown(HostKey::kEnter)}));

  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(device);
  host.pollInput(out);
  EXPECT_EQ(host.gamepadCount(), 0) << "unplugged";
}

}  // namespace
}  // namespace zelvoria
