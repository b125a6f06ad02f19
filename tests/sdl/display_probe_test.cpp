// The window host's question whether there is a display at all.
#include "platform/sdl/display_probe.h"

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

}  // namespace
}  // namespace zelvoria
