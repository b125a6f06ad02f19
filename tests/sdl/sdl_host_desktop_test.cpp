// The window host's desktop side under SDL's dummy drivers: the keys it
// keeps for itself, the title and its notices, the place it starts at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/sdl_host.h"
#include "tests/sdl/sdl_test_events.h"

namespace zelvoria {
namespace {

class SdlHostDesktopTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  static SdlHostSettings quiet(const std::string& title) {
    SdlHostSettings settings;
    settings.audio = false;
    settings.title = title;
    return settings;
  }
};

// Keys the program gets; a key the window keeps reaches it only as a press
// of no key.
int keyDowns(const std::vector<InputEvent>& events) {
  int count = 0;
  for (const InputEvent& event : events) {
    count += event.type == InputEvent::Type::kKeyDown && event.key != HostKey::kNone;
  }
  return count;
}

TEST_F(SdlHostDesktopTest, CtrlF5HandsOverTheShownPictureAndTheTitleSaysWhere) {
  SdlHostSettings settings = quiet("Stackrum - Zelvoria");
  std::vector<Frame> shots;
  settings.on_screenshot = [&shots](const Frame& frame) {
    shots.push_back(frame);
    return std::string("screenshot ~/Pictures/a.png");
  };
  SdlHost host(settings);
  Frame frame;
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = (i / 997) % 16;
  host.present(frame);

  std::vector<InputEvent> events;
  pushKey(SDL_SCANCODE_F5, KMOD_LCTRL);
  host.pollInput(events);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].pixels, frame.pixels);
  EXPECT_EQ(keyDowns(events), 0) << "the program must not see the chord";
  EXPECT_EQ(host.title(), "Stackrum - Zelvoria - screenshot ~/Pictures/a.png");

  pushKey(SDL_SCANCODE_F5, KMOD_NONE);
  host.pollInput(events);
  EXPECT_EQ(shots.size(), 1u);
  EXPECT_EQ(keyDowns(events), 1) << "plain F5 belongs to the program";
}

TEST_F(SdlHostDesktopTest, CtrlF6SwitchesTheSoundAndTheTitleShowsIt) {
  SdlHostSettings settings = quiet("Corrazo - Zelvoria");
  settings.muted = true;
  SdlHost host(settings);
  EXPECT_TRUE(host.muted());
  EXPECT_EQ(host.title(), "Corrazo - Zelvoria (sound off)");
  std::vector<InputEvent> events;
  pushKey(SDL_SCANCODE_F6, KMOD_RCTRL);
  host.pollInput(events);
  EXPECT_FALSE(host.muted());
  EXPECT_EQ(host.title(), "Corrazo - Zelvoria - sound on");
  pushKey(SDL_SCANCODE_F6, KMOD_LCTRL);
  host.pollInput(events);
  EXPECT_TRUE(host.muted());
  EXPECT_EQ(keyDowns(events), 0);
}

TEST_F(SdlHostDesktopTest, ANoticeGoesAgainAfterItsTime) {
  SdlHost host(quiet("Dorvane - Zelvoria"));
  host.showNotice("drive C: is ~/.local/share/zelvoria/C", 0.05);
  EXPECT_EQ(host.title(), "Dorvane - Zelvoria - drive C: is ~/.local/share/zelvoria/C");
  host.sleep(0.1);
  std::vector<InputEvent> events;
  host.pollInput(events);
  EXPECT_EQ(host.title(), "Dorvane - Zelvoria");
}

TEST_F(SdlHostDesktopTest, TheTitleFollowsTheProgramTheMachineStarts) {
  SdlHostSettings settings = quiet("Zelvoria");
  settings.muted = true;
  settings.title_for = [](std::string_view program) {
    return std::string(program) + " - Zelvoria";
  };
  SdlHost host(settings);
  host.programStarted("Dorvane");
  EXPECT_EQ(host.title(), "Dorvane - Zelvoria (sound off)");
  host.programStarted("Zelvoria");
  EXPECT_EQ(host.title(), "Zelvoria - Zelvoria (sound off)");

  SdlHost fixed(quiet("Stackrum - Zelvoria"));  // no title_for: the title stays
  fixed.programStarted("dorvane");
  EXPECT_EQ(fixed.title(), "Stackrum - Zelvoria");
}

TEST_F(SdlHostDesktopTest, StartsWhereItWasLeftUnlessThatIsOffEveryScreen) {
  SdlHostSettings settings = quiet("t");
  settings.window_width = 700;
  settings.window_height = 500;
  settings.window_x = 30;
  settings.window_y = 40;
  {
    SdlHost host(settings);
    const WindowPlace place = host.windowPlace();
    EXPECT_EQ(place.x, 30);
    EXPECT_EQ(place.y, 40);
    EXPECT_EQ(place.width, 700);
    EXPECT_EQ(place.height, 500);
    EXPECT_FALSE(place.fullscreen);
  }
  settings.window_x = 50000;
  settings.window_y = 50000;
  SdlHost host(settings);
  EXPECT_LT(host.windowPlace().x, 50000);
  EXPECT_LT(host.windowPlace().y, 50000);
}

}  // namespace
}  // namespace zelvoria
