#include "apps/launcher/desktop_window.h"

#include <ctime>
#include <iostream>
#include <stdexcept>

#include "apps/desktop/screenshot.h"
#include "apps/launcher/window_icon.h"
#include "apps/suite_data.h"

namespace zelvoria {

SdlHostSettings windowSettingsFor(const DesktopRun& run, const EnvironmentLookup& env) {
  SdlHostSettings window;
  const PortSettings& s = run.settings;
  window.title = windowTitle(run.options.program);
  window.title_for = [](std::string_view program) { return windowTitle(std::string(program)); };
  window.window_width = s.width;
  window.window_height = s.height;
  window.window_x = s.x;
  window.window_y = s.y;
  window.fullscreen = s.fullscreen;
  window.integer_scaling = s.scaling == Scaling::kInteger;
  window.volume = s.volume;
  window.muted = s.mute;
  // The reader took only buttons and keys that exist, so nothing fails here
  // unless SDL names a button otherwise.
  for (const auto& [button, key] : s.gamepad) {
    const std::string problem = setGamepadKey(window.gamepad, button, key);
    if (!problem.empty()) std::cerr << "gamepad: " << problem << std::endl;
  }
  window.window_class = DesktopIdFor(run.options.program);
  if (const auto icon = LoadWindowIcon(SuiteDataFolder(), IconNameFor(run.options.program))) {
    window.icon = icon->argb;
    window.icon_side = icon->side;
  }
  if (run.folders_known) {
    const std::filesystem::path folder = run.folders.screenshots;
    const std::string program = run.options.program;
    window.on_screenshot = [folder, program, env](const Frame& frame) -> std::string {
      try {
        const auto file = saveScreenshot(folder, program, frame, std::time(nullptr));
        std::cout << "screenshot: " << file.string() << std::endl;
        return "screenshot " + tildePath(file, env);
      } catch (const std::runtime_error& error) {
        std::cerr << "screenshot: " << error.what() << std::endl;
        return "no screenshot: " + std::string(error.what());
      }
    };
  }
  return window;
}

std::string keepWindowSettings(const DesktopRun& run, SdlHost& host) {
  const WindowPlace place = host.windowPlace();
  return saveSettings(run, settingsToKeep(run, place.x, place.y, place.width, place.height,
                                          place.fullscreen, host.muted()));
}

}  // namespace zelvoria
