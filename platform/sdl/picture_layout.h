// Where the 640 x 350 picture lands in a window: stretched to 4:3 (the 350
// lines fill the height that 480 square pixels would), as large as fits,
// centred with black bars. To stay sharp at every size it is first enlarged
// by whole factors with nearest-neighbour sampling, then scaled the rest of
// the way with linear filtering; where the whole factors already give the
// target size, the first step is the whole story.
#pragma once

#include <algorithm>

#include "platform/frame.h"

namespace zelvoria {

struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

struct PictureLayout {
  PixelRect target;  // the picture's place in the output, in output pixels
  int factor_x = 1;  // whole enlargement of the intermediate picture
  int factor_y = 1;
  bool integer = false;  // target is exactly factor_x * 640 by factor_y * 350
};

// The largest 4:3 rectangle centred in an output of `out_w` x `out_h` pixels.
constexpr PixelRect fitFourThree(int out_w, int out_h) {
  out_w = std::max(out_w, 1);
  out_h = std::max(out_h, 1);
  int w = out_w;
  int h = (out_w * 3 + 2) / 4;
  if (h > out_h) {
    h = out_h;
    w = std::min(out_w, (out_h * 4 + 1) / 3);
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
  return PixelRect{(out_w - w) / 2, (out_h - h) / 2, w, h};
}

constexpr PictureLayout layoutPicture(int out_w, int out_h) {
  PictureLayout layout;
  layout.target = fitFourThree(out_w, out_h);
  layout.factor_x = std::max(1, layout.target.w / kScreenWidth);
  layout.factor_y = std::max(1, layout.target.h / kScreenHeight);
  layout.integer = layout.target.w == layout.factor_x * kScreenWidth &&
                   layout.target.h == layout.factor_y * kScreenHeight;
  return layout;
}

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// A point of the output (in output pixels) on the 640 x 350 screen, with the
// bars taken off and the result clamped to the screen.
constexpr ScreenPoint outputToScreen(double out_x, double out_y, const PixelRect& target) {
  const double sx = (out_x - target.x) * kScreenWidth / target.w;
  const double sy = (out_y - target.y) * kScreenHeight / target.h;
  auto clampFloor = [](double v, int limit) {
    if (v < 0.0) return 0;
    const int whole = static_cast<int>(v);
    return std::min(whole, limit - 1);
  };
  return ScreenPoint{clampFloor(sx, kScreenWidth), clampFloor(sy, kScreenHeight)};
}

}  // namespace zelvoria
