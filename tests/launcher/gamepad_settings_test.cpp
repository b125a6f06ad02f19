// The settings file's [gamepad] lines as the window host receives them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "apps/desktop/port_settings.h"
#include "apps/launcher/desktop_window.h"
#include "platform/headless/key_names.h"

namespace zelvoria {
namespace {

EnvironmentLookup noEnvironment() {
  return [](const char*) -> std::optional<std::string> { return std::nullopt; };
}

// "key 31 mods 0" or "text 'p'"; "nothing" for a button without a key.
std::string keyOf(const GamepadMap& map, SDL_GameControllerButton button) {
  const auto found = map.find(button);
  if (found == map.end()) return "nothing";
  const InputEvent& event = found->second;
  if (event.type == InputEvent::Type::kText) return std::string("text '") + char(event.text) + "'";
  return "key " + std::to_string(static_cast<int>(event.key)) + " mods " +
         std::to_string(event.mods);
}

std::string keyNamed(const char* name) {
  GamepadMap map;
  map[SDL_CONTROLLER_BUTTON_A] = *keyEventForName(name);
  return keyOf(map, SDL_CONTROLLER_BUTTON_A);
}

GamepadMap hostMapFor(const std::string& settings_text) {
  const SettingsRead read = parsePortSettings(settings_text, "zelvoria.ini");
  EXPECT_TRUE(read.problems.empty()) << read.problems.front();
  DesktopRun run;
  run.settings = read.settings;
  return windowSettingsFor(run, noEnvironment()).gamepad;
}

TEST(GamepadSettings, TheFilesLinesChangeOnlyTheButtonsTheyName) {
  const GamepadMap map =
      hostMapFor("[gamepad]\nA = space\nstart = Ctrl+Shift+Right\nback = none\n");
  EXPECT_EQ(keyOf(map, SDL_CONTROLLER_BUTTON_A), keyNamed("Space"));
  EXPECT_EQ(keyOf(map, SDL_CONTROLLER_BUTTON_START), keyNamed("Ctrl+Shift+Right"));
  EXPECT_EQ(keyOf(map, SDL_CONTROLLER_BUTTON_BACK), "nothing");
  // The others keep their defaults.
  EXPECT_EQ(keyOf(map, SDL_CONTROLLER_BUTTON_B), keyNamed("Space"));
  EXPECT_EQ(keyOf(map, SDL_CONTROLLER_BUTTON_X), keyNamed("0"));
  EXPECT_EQ(keyOf(map, SDL_CONTROLLER_BUTTON_DPAD_UP), keyNamed("Up"));
}

TEST(GamepadSettings, WithoutTheSectionTheHostHasTheDefaults) {
  const GamepadMap map = hostMapFor("[sound]\nmute = yes\n");
  const GamepadMap defaults = defaultGamepadMap();
  ASSERT_EQ(map.size(), defaults.size());
  for (const auto& [button, event] : defaults) {
    EXPECT_EQ(keyOf(map, button), keyOf(defaults, button)) << button;
  }
}

TEST(GamepadSettings, EveryButtonTheFileMayNameIsOneTheHostKnows) {
  std::string text = "[gamepad]\n";
  for (const std::string_view button : kGamepadButtons) text += std::string(button) + " = F1\n";
  const GamepadMap map = hostMapFor(text);
  EXPECT_EQ(map.size(), kGamepadButtons.size());
  for (const std::string_view button : kGamepadButtons) {
    const SDL_GameControllerButton which =
        SDL_GameControllerGetButtonFromString(std::string(button).c_str());
    EXPECT_EQ(keyOf(map, which), keyNamed("F1")) << button;
  }
}

}  // namespace
}  // namespace zelvoria
