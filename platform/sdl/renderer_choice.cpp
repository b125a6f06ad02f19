/*
 * Tells from environment variables, the /dev/dri directory and an OpenGL renderer's name whether
 * the processor does the drawing.
 */
#include "platform/sdl/renderer_choice.h"

#include <filesystem>
#include <string>

namespace zelvoria {

bool preferSoftwareRenderer(const EnvironmentReader& env, bool has_gpu) {
  const char* asked = env("SDL_RENDER_DRIVER");
  // An empty variable counts as unset.
  if (asked != nullptr && *asked != '\0') return false;
  const char* software_gl = env("LIBGL_ALWAYS_SOFTWARE");
  if (software_gl != nullptr && *software_gl != '\0' && std::string_view(software_gl) != "0") {
    return true;
  }
  return !has_gpu;
}

bool hasRenderNode() {
  // Given an error code, a directory that cannot be opened yields an empty loop, hence false, not
  // an exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

bool isSoftwareGl(std::string_view renderer) {
  for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (renderer.find(name) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace zelvoria
