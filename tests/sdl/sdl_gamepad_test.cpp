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

TEST(Gamepad, ButtonsAreTheKeysThatPlayAndMoveThroughTheMenu) {
  const std::pair<SDL_GameControllerButton, HostKey> table[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, HostKey::kUp},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, HostKey::kDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, HostKey::kLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, HostKey::kRight},
      {SDL_CONTROLLER_BUTTON_A, HostKey::kEnter},
      {SDL_CONTROLLER_BUTTON_B, HostKey::kSpace},
      {SDL_CONTROLLER_BUTTON_START, HostKey::kP},
      {SDL_CONTROLLER_BUTTON_BACK, HostKey::kEscape},
      {SDL_CONTROLLER_BUTTON_GUIDE, HostKey::kNone},
  };
  GamepadInput gamepad;
  for (const auto& [button, key] : table) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = static_cast<Uint8>(button);
    std::vector<InputEvent> out;
    gamepad.translate(event, out);
    EXPECT_EQ(keysOf(out), key == HostKey::kNone ? std::vector<HostKey>{} : std::vector{key})
        << button;
    event.type = SDL_CONTROLLERBUTTONUP;
    out.clear();
    gamepad.translate(event, out);
    EXPECT_TRUE(out.empty()) << "a release gives no key";
  }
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
  EXPECT_EQ(keysOf(out), (std::vector{HostKey::kP, HostKey::kEnter}));

  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(device);
  host.pollInput(out);
  EXPECT_EQ(host.gamepadCount(), 0) << "unplugged";
}

}  // namespace
}  // namespace zelvoria
