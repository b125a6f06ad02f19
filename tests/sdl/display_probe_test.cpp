// The window host's question whether there is a display at all.
#include "platform/sdl/display_probe.h"

#include "platform/sdl/renderer_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zelvoria {
namespace {

TEST(DisplayProbe, NoDisplayIsToldUnlessADriverWasAskedFor) {
  struct Case {
    std::map<std::string, std::string> env;
    bool missing;
  };
  const Case cases[] = {
      {{}, true},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
      {{{"DISPLAY", ":0"}}, false},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {{{"SDL_VIDEODRIVER", "offscreen"}}, false},
      {{{"SDL_VIDEODRIVER", "x11"}}, false},
  };
  for (const Case& c : cases) {
    const EnvironmentReader env = [&c](const char* name) -> const char* {
      const auto found = c.env.find(name);
      return found == c.env.end() ? nullptr : found->second.c_str();
    };
    const auto missing = missingDisplay(env);
    EXPECT_EQ(missing.has_value(), c.missing) << c.env.size();
    if (missing) {
      EXPECT_NE(missing->find("DISPLAY"), std::string::npos);
    }
  }
  EXPECT_TRUE(isUnseenVideoDriver("offscreen"));
  EXPECT_TRUE(isUnseenVideoDriver("dummy"));
  EXPECT_FALSE(isUnseenVideoDriver("x11"));
}

TEST(RendererChoice, SoftwareWhereOpenGlWouldBeDrawnByTheProcessor) {
  struct Case {
    std::map<std::string, std::string> env;
    bool has_gpu;
    bool software;
  };
  const Case cases[] = {
      {{}, true, false},
      {{}, false, true},
      {{{"LIBGL_ALWAYS_SOFTWARE", "1"}}, true, true},
      {{{"LIBGL_ALWAYS_SOFTWARE", "0"}}, true, false},
      {{{"SDL_RENDER_DRIVER", "opengl"}}, false, false},
  };
  for (const Case& c : cases) {
    const EnvironmentReader env = [&c](const char* name) -> const char* {
      const auto found = c.env.find(name);
      return found == c.env.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(preferSoftwareRenderer(env, c.has_gpu), c.software) << c.has_gpu;
  }
  EXPECT_TRUE(isSoftwareGl("llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_TRUE(isSoftwareGl("Software Rasterizer"));
  EXPECT_FALSE(isSoftwareGl("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)"));
  EXPECT_FALSE(isSoftwareGl("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
}

}  // namespace
}  // namespace zelvoria
