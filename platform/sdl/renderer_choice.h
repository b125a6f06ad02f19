// Which of SDL's renderers the window draws with. Where OpenGL is drawn by
// the processor (no graphics card, or a display such as Xvfb without one),
// SDL's accelerated renderer is a software OpenGL that maps a whole compiler
// (tens of MB) and costs more per picture than SDL's own software renderer,
// which then draws instead. With a graphics card the accelerated renderer
// draws. SDL_RENDER_DRIVER, when set, is the user's choice and wins.
#pragma once

#include <string_view>

#include "platform/sdl/display_probe.h"

namespace zelvoria {

// Whether to take SDL's software renderer without trying OpenGL at all:
// when LIBGL_ALWAYS_SOFTWARE asks for software OpenGL, or `has_gpu` says
// the machine has no graphics device to draw with (no render node).
bool preferSoftwareRenderer(const EnvironmentReader& env, bool has_gpu);

// Whether /dev/dri holds a render node, as every graphics card driver makes.
bool hasRenderNode();

// Whether an OpenGL renderer name (GL_RENDERER) is one drawn by the processor.
bool isSoftwareGl(std::string_view renderer);

}  // namespace zelvoria
