#include "toolkit/mouse_services.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "platform/input/mouse_driver.h"
#include "platform/input/mouse_state.h"
#include "tests/toolkit/toolkit_test_machine.h"
#include "toolkit/mouse_pointers.h"

namespace zelvoria {
namespace {

using testing::MachineOptions;
using testing::TestMachine;

enum class Pixel { kTransparent, kWhite, kBlack, kInverted };

// What the driver makes of a pixel: AND with the screen mask, then XOR.
Pixel pixelOf(const PointerShape& shape, int x, int y) {
  const uint16_t bit = static_cast<uint16_t>(0x8000u >> x);
  const bool keep = (shape.screen_mask[y] & bit) != 0;
  const bool flip = (shape.pointer_mask[y] & bit) != 0;
  if (keep) return flip ? Pixel::kInverted : Pixel::kTransparent;
  return flip ? Pixel::kWhite : Pixel::kBlack;
}

MouseState stateOf(MouseServices& mouse) {
  std::string buffer(static_cast<std::size_t>(mouse.MouseStateSize()), '\0');
  mouse.MouseSaveState(buffer);
  EXPECT_EQ(buffer.size(), kMouseStateBytes);
  return loadMouseState(std::span<const uint8_t, kMouseStateBytes>(
      reinterpret_cast<const uint8_t*>(buffer.data()), kMouseStateBytes));
}

struct Reading {
  int buttons = -1, x = -1, y = -1;
  bool operator==(const Reading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reading& r) {
  return out << "buttons " << r.buttons << " at (" << r.x << ", " << r.y << ")";
}

Reading read(MouseServices& mouse) {
  Reading r;
  mouse.MouseRead(r.buttons, r.x, r.y);
  return r;
}

void press(Machine& machine, int button, bool pressed) {
  InputEvent event;
  event.type = InputEvent::Type::kMouseButton;
  event.button = static_cast<uint8_t>(button);
  event.pressed = pressed;
  machine.mouse().hostEvent(event);
}

TEST(MouseWithoutDriver, InitGivesZeroAndEveryCallIsHarmless) {
  TestMachine m(MachineOptions{.mouse = false});
  MouseServices mouse(m.machine());
  EXPECT_EQ(mouse.MouseInit(), 0);
  EXPECT_EQ(mouse.MouseButtons(), 0);

  mouse.MouseShow();
  mouse.MousePointer(MouseServices::kSquareShape);
  mouse.MouseMoveTo(300, 200);
  mouse.MouseLimits(43, 2, 594, 337);
  mouse.MouseSpeed(4);
  mouse.MouseReset();
  std::string buffer(100, 'x');
  mouse.MouseSaveState(buffer);
  mouse.MouseRestoreState(buffer);

  EXPECT_EQ(mouse.MouseStateSize(), 0);
  EXPECT_EQ(buffer, std::string(100, 'x'));
  EXPECT_EQ(read(mouse), (Reading{0, 0, 0}));
  EXPECT_FALSE(m.machine().mouse().pointer().visible);
}

// With a driver but before MouseInit the count is still 0: the wrappers must
// leave the driver alone, the direct calls must reach it.
TEST(MouseWithDriver, WrappersWaitForMouseInit) {
  TestMachine m;
  MouseServices mouse(m.machine());
  mouse.MouseShow();
  mouse.MousePointer(MouseServices::kSquareShape);
  std::string buffer(kMouseStateBytes, 'x');
  mouse.MouseSaveState(buffer);
  EXPECT_FALSE(m.machine().mouse().pointer().visible);
  EXPECT_EQ(m.machine().mouse().pointer().hot_x, defaultArrowPointer().hot_x);
  EXPECT_EQ(mouse.MouseStateSize(), 0);
  EXPECT_EQ(buffer, std::string(kMouseStateBytes, 'x'));
  mouse.MouseMoveTo(100, 120);
  EXPECT_EQ(read(mouse), (Reading{0, 100, 120}));

  EXPECT_EQ(mouse.MouseInit(), MouseDriver::kButtonCount);
  EXPECT_EQ(mouse.MouseButtons(), MouseDriver::kButtonCount);
  mouse.MouseShow();
  EXPECT_TRUE(m.machine().mouse().pointer().visible);
  EXPECT_EQ(mouse.MouseStateSize(), static_cast<int>(kMouseStateBytes));
}

TEST(MouseWithDriver, InitAndResetUndoSpeedLimitsAndPointer) {
  TestMachine m;
  MouseServices mouse(m.machine());
  ASSERT_NE(mouse.MouseInit(), 0);
  const MouseState fresh = stateOf(mouse);
  ASSERT_EQ(fresh, resetMouseState());

  auto disturb = [&] {
    mouse.MouseSpeed(3);
    mouse.MouseLimits(10, 20, 30, 40);
    mouse.MousePointer(MouseServices::kHandShape);
    mouse.MouseShow();
    ASSERT_NE(stateOf(mouse), fresh);
  };
  disturb();
  mouse.MouseInit();
  EXPECT_EQ(stateOf(mouse), fresh);
  disturb();
  mouse.MouseReset();
  EXPECT_EQ(stateOf(mouse), fresh);
  EXPECT_EQ(mouse.MouseButtons(), MouseDriver::kButtonCount);
}

TEST(MouseWithDriver, ReadGivesTheWholeButtonWord) {
  TestMachine m;
  MouseServices mouse(m.machine());
  mouse.MouseInit();
  struct Case {
    int held;  // buttons held, as bits
    int word;
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{0, 0}}) {
    for (int bit : {1, 2, 4}) press(m.machine(), bit, (c.held & bit) != 0);
    const Reading r = read(mouse);
    EXPECT_EQ(r.buttons, c.word) << "held " << c.held;
  }
  // Left and right together are neither the left button alone nor the right.
  press(m.machine(), 1, true);
  press(m.machine(), 2, true);
  const int both = read(mouse).buttons;
  EXPECT_NE(both, 1);
  EXPECT_NE(both, 2);
  EXPECT_GT(both, 0);
}

TEST(MouseWithDriver, LimitsSetTheHorizontalThenTheVerticalRange) {
  TestMachine m;
  MouseServices mouse(m.machine());
  mouse.MouseInit();
  mouse.MouseLimits(43, 2, 594, 337);
  mouse.MouseMoveTo(0, 0);
  EXPECT_EQ(read(mouse), (Reading{0, 43, 2}));
  mouse.MouseMoveTo(639, 349);
  EXPECT_EQ(read(mouse), (Reading{0, 594, 337}));
}

TEST(MouseWithDriver, SpeedSetsTheSameRatioOnBothAxes) {
  TestMachine m;
  MouseServices mouse(m.machine());
  mouse.MouseInit();
  mouse.MouseSpeed(5);
  const MouseState state = stateOf(mouse);
  EXPECT_EQ(state.mickeys_x, 5);
  EXPECT_EQ(state.mickeys_y, 5);
}

TEST(MouseWithDriver, PointerGivesTheDriverEachShapeAndIgnoresOtherNumbers) {
  TestMachine m;
  MouseServices mouse(m.machine());
  mouse.MouseInit();
  const std::pair<int, PointerShape> shapes[] = {
      {MouseServices::kArrowShape, ArrowPointer()},
      {MouseServices::kSquareShape, SquarePointer()},
      {MouseServices::kHandShape, HandPointer()},
  };
  for (const auto& [number, shape] : shapes) {
    mouse.MousePointer(number);
    EXPECT_EQ(stateOf(mouse).shape, shape) << "shape " << number;
  }
  for (int ignored : {3, -1, 256}) {
    mouse.MousePointer(MouseServices::kSquareShape);
    mouse.MousePointer(ignored);
    EXPECT_EQ(stateOf(mouse).shape, SquarePointer()) << "shape " << ignored;
  }
}

TEST(MouseWithDriver, RestoreBringsBackWhatSaveRecorded) {
  TestMachine m;
  MouseServices mouse(m.machine());
  mouse.MouseInit();
  mouse.MouseMoveTo(200, 150);
  std::string saved(static_cast<std::size_t>(mouse.MouseStateSize()), '\0');
  mouse.MouseSaveState(saved);

  mouse.MousePointer(MouseServices::kSquareShape);
  mouse.MouseLimits(400, 300, 500, 340);
  mouse.MouseShow();
  mouse.MouseRestoreState(saved);

  const PointerImage pointer = m.machine().mouse().pointer();
  EXPECT_FALSE(pointer.visible);
  EXPECT_EQ(pointer.screen_mask, defaultArrowPointer().screen_mask);
  EXPECT_EQ(read(mouse), (Reading{0, 200, 150}));
}

TEST(MouseWithDriver, HideLowersTheShowLevelAndShowNeverRaisesItPastVisible) {
  TestMachine m;
  MouseServices mouse(m.machine());
  mouse.MouseInit();
  for (int i = 0; i < 3; ++i) mouse.MouseShow();
  EXPECT_TRUE(m.machine().mouse().pointer().visible);
  mouse.MouseHide();
  EXPECT_FALSE(m.machine().mouse().pointer().visible);
  mouse.MouseHide();
  mouse.MouseShow();
  EXPECT_FALSE(m.machine().mouse().pointer().visible);
  mouse.MouseShow();
  EXPECT_TRUE(m.machine().mouse().pointer().visible);
}

TEST(PointerShapes, SquareIsATwoPixelWhiteRingInsideATransparentBorder) {
  const PointerShape square = SquarePointer();
  EXPECT_EQ(square.hot_x, 8);
  EXPECT_EQ(square.hot_y, 8);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool edge_row = y == 1 || y == 2 || y == 13 || y == 14;
      const bool side_column = x == 1 || x == 2 || x == 13 || x == 14;
      bool white = false;
      if (edge_row) white = x >= 1 && x <= 14;
      if (y >= 3 && y <= 12) white = side_column;
      EXPECT_EQ(pixelOf(square, x, y), white ? Pixel::kWhite : Pixel::kTransparent)
          << "(" << x << ", " << y << ")";
    }
  }
}

TEST(PointerShapes, ArrowIsSolidWhiteWithItsPointAtTheHotSpot) {
  const PointerShape arrow = ArrowPointer();
  EXPECT_EQ(arrow.hot_x, 1);
  EXPECT_EQ(arrow.hot_y, 1);
  int min_x = 16, max_x = -1, min_y = 16, max_y = -1;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const Pixel p = pixelOf(arrow, x, y);
      ASSERT_TRUE(p == Pixel::kWhite || p == Pixel::kTransparent) << "(" << x << ", " << y << ")";
      if (p != Pixel::kWhite) continue;
      min_x = std::min(min_x, x);
      max_x = std::max(max_x, x);
      min_y = std::min(min_y, y);
      max_y = std::max(max_y, y);
    }
  }
  EXPECT_EQ(min_x, 1);
  EXPECT_EQ(max_x, 12);
  EXPECT_EQ(min_y, 1);
  EXPECT_EQ(max_y, 15);
  // The point: the top row holds the hot spot alone.
  EXPECT_EQ(arrow.pointer_mask[1], 0x4000);
}

TEST(PointerShapes, HandIsSolidWhiteWithTheFingertipAtTheHotSpot) {
  const PointerShape hand = HandPointer();
  EXPECT_EQ(hand.hot_x, 5);
  EXPECT_EQ(hand.hot_y, 1);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const Pixel p = pixelOf(hand, x, y);
      EXPECT_TRUE(p == Pixel::kWhite || p == Pixel::kTransparent) << "(" << x << ", " << y << ")";
    }
  }
  // The fingertip is the top of the hand and the hot spot.
  EXPECT_EQ(hand.pointer_mask[0], 0);
  EXPECT_EQ(hand.pointer_mask[1], 0x8000u >> 5);
}

}  // namespace
}  // namespace zelvoria
