#include "platform/sdl/display_probe.h"

#include <cstdlib>

namespace zelvoria {
namespace {

bool isSet(const EnvironmentReader& env, const char* name) {
  const char* value = env(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

EnvironmentReader processEnvironmentReader() {
  return [](const char* name) { return std::getenv(name); };
}

std::optional<std::string> missingDisplay(const EnvironmentReader& env) {
  if (isSet(env, "SDL_VIDEODRIVER")) return std::nullopt;
  if (isSet(env, "DISPLAY") || isSet(env, "WAYLAND_DISPLAY")) return std::nullopt;
  return std::string(
      "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set "
      "(start it from a desktop, over ssh -X, or under xvfb-run; zelvoria-run runs "
      "the programs without a window)");
}

bool isUnseenVideoDriver(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy";
}

}  // namespace zelvoria
