// The window host's share of the machine's clipboard: the desktop's text
// clipboard through SDL (under the dummy driver, SDL's own copy of it), and
// the wheel turned into the machine's wheel steps.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_input.h"

namespace zelvoria {
namespace {

TEST(SdlClipboard, TextGoesToTheDesktopAndBack) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlHostSettings settings;
  settings.audio = false;
  SdlHost host(settings);
  std::string text;
  host.setClipboardText("caf\xC3\xA9\r\nline");
  ASSERT_TRUE(host.clipboardText(text));
  EXPECT_EQ(text, "caf\xC3\xA9\r\nline");
  host.setClipboardText("");
  EXPECT_FALSE(host.clipboardText(text));  // empty: the machine keeps its own
}

TEST(SdlClipboard, TheWheelCountsTowardTheUser) {
  SdlInputTranslator input;
  std::vector<InputEvent> out;
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = 2;  // away from the user
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  input.translate(event, out);
  event.wheel.y = 1;
  event.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  input.translate(event, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].type, InputEvent::Type::kMouseWheel);
  EXPECT_EQ(out[0].y, -2);
  EXPECT_EQ(out[1].y, 1);
}

}  // namespace
}  // namespace zelvoria
