#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/picture_layout.h"

namespace zelvoria {
namespace {

TEST(PictureLayout, FourThreeTargetCentredWithBars) {
  struct Case {
    int out_w, out_h;
    PixelRect target;
  };
  const std::vector<Case> cases = {
      {640, 480, {0, 0, 640, 480}},
      {1920, 1080, {240, 0, 1440, 1080}},
      {1280, 1024, {0, 32, 1280, 960}},
      {800, 800, {0, 100, 800, 600}},
      {1000, 500, {166, 0, 667, 500}},
      {2560, 1600, {213, 0, 2133, 1600}},
      {3, 1, {1, 0, 1, 1}},
      {0, 0, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    const PixelRect r = fitFourThree(c.out_w, c.out_h);
    EXPECT_EQ(r.x, c.target.x) << c.out_w << "x" << c.out_h;
    EXPECT_EQ(r.y, c.target.y) << c.out_w << "x" << c.out_h;
    EXPECT_EQ(r.w, c.target.w) << c.out_w << "x" << c.out_h;
    EXPECT_EQ(r.h, c.target.h) << c.out_w << "x" << c.out_h;
  }
}

TEST(PictureLayout, WholeFactorsAndTheIntegerCase) {
  struct Case {
    int out_w, out_h;
    int factor_x, factor_y;
    bool integer;
  };
  const std::vector<Case> cases = {
      {640, 480, 1, 1, false},    // 350 lines stretched to 480
      {1920, 1080, 2, 3, false},  // 1440 x 1080: 1280 x 1050, then linear
      {2560, 1920, 4, 5, false},
      {320, 240, 1, 1, false},  // smaller than the screen: linear only
      // 48:35 in lines (480/350) happens to make 22400 x 16800 whole.
      {22400, 16800, 35, 48, true},
  };
  for (const Case& c : cases) {
    const PictureLayout layout = layoutPicture(c.out_w, c.out_h);
    EXPECT_EQ(layout.factor_x, c.factor_x) << c.out_w << "x" << c.out_h;
    EXPECT_EQ(layout.factor_y, c.factor_y) << c.out_w << "x" << c.out_h;
    EXPECT_EQ(layout.integer, c.integer) << c.out_w << "x" << c.out_h;
    // The intermediate picture never exceeds the target, so the linear step
    // only enlarges (or is the identity) once the target is at least 640 x 350.
    if (layout.target.w >= kScreenWidth) {
      EXPECT_LE(layout.factor_x * kScreenWidth, layout.target.w);
    }
    if (layout.target.h >= kScreenHeight) {
      EXPECT_LE(layout.factor_y * kScreenHeight, layout.target.h);
    }
  }
}

TEST(PictureLayout, OutputPointsMapOntoTheScreenClamped) {
  const PixelRect target = fitFourThree(1920, 1080);  // x 240..1679, 1080 lines
  struct Case {
    double x, y;
    int sx, sy;
  };
  const std::vector<Case> cases = {
      {240, 0, 0, 0},       {1679.9, 1079.9, 639, 349}, {960, 540, 320, 175},
      {0, 0, 0, 0},         {1919, 1079, 639, 349},     {-50, 5000, 0, 349},
      {242.24, 3.08, 0, 0}, {242.25, 3.09, 1, 1},
  };
  for (const Case& c : cases) {
    const ScreenPoint p = outputToScreen(c.x, c.y, target);
    EXPECT_EQ(p.x, c.sx) << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.sy) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace zelvoria
