// The window's place as the desktop takes it back. SDL reports where the
// inside of the window is, but a window manager places a new window by the
// corner of its frame (title bar and border), so a place kept as the inner
// corner would creep down and right by the frame at every start. The place
// is kept as the frame's corner instead.
#pragma once

namespace zelvoria {

struct FrameBorders {
  int top = 0;
  int left = 0;
};

struct ScreenPlace {
  int x = 0;
  int y = 0;
};

// The frame's corner for a window whose inside starts at `inner`.
constexpr ScreenPlace frameCorner(ScreenPlace inner, FrameBorders borders) {
  return ScreenPlace{inner.x - borders.left, inner.y - borders.top};
}

}  // namespace zelvoria
