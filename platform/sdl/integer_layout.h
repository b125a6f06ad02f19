// Pixel-perfect scaling: the picture enlarged by whole factors across and
// down, with bars around it. The factors are the largest pair whose shape
// stays within a tenth of 4:3 (2 x 3 gives 1280 x 1050 on a 1920 x 1080
// screen); a window too small for any such pair shows the picture at one
// whole factor both ways, and one smaller than the picture falls back to
// the sharp layout.
#pragma once

#include "platform/sdl/picture_layout.h"

namespace zelvoria {

constexpr PictureLayout layoutIntegerPicture(int out_w, int out_h) {
  const int most_x = out_w / kScreenWidth;
  const int most_y = out_h / kScreenHeight;
  if (most_x < 1 || most_y < 1) return layoutPicture(out_w, out_h);
  int best_x = 0;
  int best_y = 0;
  for (int fx = 1; fx <= most_x; ++fx) {
    for (int fy = 1; fy <= most_y; ++fy) {
      // |shape / (4:3) - 1| <= 1/10, in whole numbers.
      const long wide = 3L * fx * kScreenWidth;
      const long tall = 4L * fy * kScreenHeight;
      const long off = wide > tall ? wide - tall : tall - wide;
      if (off * 10 > tall) continue;
      if (fx * fy > best_x * best_y) {
        best_x = fx;
        best_y = fy;
      }
    }
  }
  if (best_x == 0) best_x = best_y = most_x < most_y ? most_x : most_y;
  PictureLayout layout;
  layout.factor_x = best_x;
  layout.factor_y = best_y;
  layout.integer = true;
  const int w = best_x * kScreenWidth;
  const int h = best_y * kScreenHeight;
  layout.target = PixelRect{(out_w - w) / 2, (out_h - h) / 2, w, h};
  return layout;
}

// The layout the window uses for either way of scaling.
constexpr PictureLayout layoutPictureFor(bool integer_scaling, int out_w, int out_h) {
  return integer_scaling ? layoutIntegerPicture(out_w, out_h) : layoutPicture(out_w, out_h);
}

}  // namespace zelvoria
