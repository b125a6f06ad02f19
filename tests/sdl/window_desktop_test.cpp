// The window's whole-factor scaling and the keys it keeps for itself.
#include <gtest/gtest.h>

#include "platform/sdl/integer_layout.h"
#include "platform/sdl/window_keys.h"

namespace zelvoria {
namespace {

// An output size with the whole factors and the centred picture expected for it. The factors may
// differ, since the 640x350 screen needs more height than width to look 4:3.
struct IntegerCase {
  int out_w, out_h;
  int factor_x, factor_y;
  PixelRect target;
};

TEST(IntegerLayout, PicksTheLargestWholeFactorsNearFourToThree) {
  // At 1920x1080, factors 2 and 3 give 1280x1050, centred by (1920 - 1280) / 2 = 320 and (1080 -
  // 1050) / 2 = 15. Three across would also fit, but 1920x1050 is far too wide for 4:3.
  const IntegerCase cases[] = {
      {1920, 1080, 2, 3, {320, 15, 1280, 1050}},
      {2560, 1440, 3, 4, {320, 20, 1920, 1400}},
      {1280, 1050, 2, 3, {0, 0, 1280, 1050}},
      // Too small for any near-4:3 pair: one factor both ways.
      {640, 480, 1, 1, {0, 65, 640, 350}},
      {1300, 720, 2, 2, {10, 10, 1280, 700}},
  };
  for (const IntegerCase& c : cases) {
    const PictureLayout layout = layoutIntegerPicture(c.out_w, c.out_h);
    EXPECT_TRUE(layout.integer) << c.out_w << "x" << c.out_h;
    EXPECT_EQ(layout.factor_x, c.factor_x) << c.out_w << "x" << c.out_h;
    EXPECT_EQ(layout.factor_y, c.factor_y) << c.out_w << "x" << c.out_h;
    EXPECT_EQ(layout.target.x, c.target.x) << c.out_w << "x" << c.out_h;
    EXPECT_EQ(layout.target.y, c.target.y) << c.out_w << "x" << c.out_h;
    EXPECT_EQ(layout.target.w, c.target.w) << c.out_w << "x" << c.out_h;
    EXPECT_EQ(layout.target.h, c.target.h) << c.out_w << "x" << c.out_h;
  }
}

TEST(IntegerLayout, AlwaysFitsTheWindowAndKeepsTheShape) {
  // Starts at the smallest size that holds the picture once. The odd steps alternate even and odd
  // sizes, so leftovers that can't be split evenly are covered too.
  for (int w = 640; w <= 4000; w += 97) {
    for (int h = 350; h <= 2400; h += 61) {
      const PictureLayout layout = layoutIntegerPicture(w, h);
      ASSERT_TRUE(layout.integer) << w << "x" << h;
      EXPECT_EQ(layout.target.w, layout.factor_x * kScreenWidth);
      EXPECT_EQ(layout.target.h, layout.factor_y * kScreenHeight);
      EXPECT_GE(layout.target.x, 0) << w << "x" << h;
      EXPECT_GE(layout.target.y, 0) << w << "x" << h;
      // Less or equal, because an odd leftover loses a pixel in halving: 737 wide leaves 97, a
      // margin of 48, and 48 * 2 + 640 = 736.
      EXPECT_LE(layout.target.x * 2 + layout.target.w, w) << w << "x" << h;
      EXPECT_LE(layout.target.y * 2 + layout.target.h, h) << w << "x" << h;
      // Equal factors are the fallback and keep the screen's own 640:350, about 1.37 times 4:3, so
      // they are exempt. Factors 2 and 3 give 0.914 of 4:3, within the tolerance.
      if (layout.factor_x != layout.factor_y) {
        const double shape = static_cast<double>(layout.target.w) / layout.target.h;
        EXPECT_NEAR(shape / (4.0 / 3.0), 1.0, 0.1) << w << "x" << h;
      }
    }
  }
}

TEST(IntegerLayout, AWindowSmallerThanThePictureIsScaledSharp) {
  // 600 is narrower than 640, so not even a factor of one fits and the size must match
  // layoutPicture's.
  const PictureLayout layout = layoutIntegerPicture(600, 400);
  const PictureLayout sharp = layoutPicture(600, 400);
  EXPECT_EQ(layout.target.w, sharp.target.w);
  EXPECT_EQ(layout.target.h, sharp.target.h);
  // With whole factors turned off, even a window with ample room gets layoutPicture's width.
  EXPECT_EQ(layoutPictureFor(false, 1920, 1080).target.w, layoutPicture(1920, 1080).target.w);
}

SDL_KeyboardEvent keyEvent(SDL_Scancode scancode, Uint16 mod) {
  SDL_KeyboardEvent event{};
  event.type = SDL_KEYDOWN;
  event.keysym.scancode = scancode;
  event.keysym.mod = mod;
  return event;
}

// Either side's Alt or Ctrl will do, but a second modifier makes it another chord, which gives
// kNone, as do the bare keys.
TEST(WindowKeys, OnlyTheirExactChordsAreKept) {
  struct KeyCase {
    SDL_Scancode scancode;
    Uint16 mod;
    WindowKey key;
  };
  const KeyCase cases[] = {
      {SDL_SCANCODE_RETURN, KMOD_LALT, WindowKey::kFullscreen},
      {SDL_SCANCODE_RETURN, KMOD_RALT, WindowKey::kFullscreen},
      {SDL_SCANCODE_RETURN, KMOD_NONE, WindowKey::kNone},
      {SDL_SCANCODE_RETURN, KMOD_LALT | KMOD_LCTRL, WindowKey::kNone},
      {SDL_SCANCODE_F5, KMOD_LCTRL, WindowKey::kScreenshot},
      {SDL_SCANCODE_F5, KMOD_RCTRL, WindowKey::kScreenshot},
      {SDL_SCANCODE_F5, KMOD_NONE, WindowKey::kNone},
      {SDL_SCANCODE_F5, KMOD_LCTRL | KMOD_LALT, WindowKey::kNone},
      {SDL_SCANCODE_F6, KMOD_LCTRL, WindowKey::kMute},
      {SDL_SCANCODE_F6, KMOD_LALT, WindowKey::kNone},
      {SDL_SCANCODE_F7, KMOD_LCTRL, WindowKey::kNone},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(windowKeyFor(keyEvent(c.scancode, c.mod)), c.key)
        << SDL_GetScancodeName(c.scancode) << " mod " << c.mod;
  }
}

}  // namespace
}  // namespace zelvoria
