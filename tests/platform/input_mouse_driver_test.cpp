/*
 * Checks the emulated mouse driver from its two sides: programs call numbered functions through
 * registers, and the host delivers movement, button and wheel events. The small helpers below wrap
 * the function numbers, so a test reads as a sequence of calls followed by a look at the
 * registers, the saved state bytes or the pointer image. Each test builds its own LowMemory and
 * driver, because position, limits, show level, masks and wheel count persist from call to call.
 * Order within a test therefore matters: limits act on later moves, and a reset or restore
 * replaces what came before.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/input/mouse_driver.h"
#include "platform/input/mouse_state.h"
#include "platform/low_memory.h"

namespace zelvoria {
namespace {

// Starts from a fresh Registers each time and returns it after the driver has changed it, so
// answers are read from the result. The span stands for the memory a program would point to;
// functions 9, 22 and 23 work on it, and the others can leave it empty.
Registers call(MouseDriver& driver, uint16_t function, uint16_t bx = 0, uint16_t cx = 0,
               uint16_t dx = 0, std::span<uint8_t> data = {}) {
  Registers regs;
  regs.ax = function;
  regs.bx = bx;
  regs.cx = cx;
  regs.dx = dx;
  driver.handle(regs, data);
  return regs;
}

// The defaulted comparison lets EXPECT_EQ compare x and y in one step, and the stream operator
// below makes a failure print both coordinates.
struct Position {
  int x = 0;
  int y = 0;
  bool operator==(const Position&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Position& p) {
  return out << "(" << p.x << ", " << p.y << ")";
}

// CX and DX are unsigned, so the casts bring back negative coordinates: 0xFFEC becomes -20.
Position read(MouseDriver& driver) {
  const Registers regs = call(driver, 3);
  return {static_cast<int16_t>(regs.cx), static_cast<int16_t>(regs.dx)};
}

// Returns BX whole rather than the button bits alone, because the wheel test looks at the high
// byte. With the wheel turned on, a read also uses up the counted steps.
uint16_t buttons(MouseDriver& driver) {
  return call(driver, 3).bx;
}

// The casts wrap negative values to their 16-bit pattern, as a program would pass them: -50 goes
// out as 0xFFCE.
void moveTo(MouseDriver& driver, int x, int y) {
  call(driver, 4, 0, static_cast<uint16_t>(x), static_cast<uint16_t>(y));
}

// Takes two corners, but the driver takes one axis per call: function 7 gets both x values and
// function 8 both y values. The corners are passed on unsorted, so a test can hand over reversed
// limits.
void limits(MouseDriver& driver, int x1, int y1, int x2, int y2) {
  call(driver, 7, 0, static_cast<uint16_t>(x1), static_cast<uint16_t>(x2));
  call(driver, 8, 0, static_cast<uint16_t>(y1), static_cast<uint16_t>(y2));
}

InputEvent hostMove(int x, int y) {
  InputEvent event;
  event.type = InputEvent::Type::kMouseMove;
  event.x = static_cast<int16_t>(x);
  event.y = static_cast<int16_t>(y);
  return event;
}

// The button is a bit value, not an index: the tests use 1, 2 and 4, and the driver reports the
// same bits in BX.
InputEvent hostButton(uint8_t button, bool pressed) {
  InputEvent event;
  event.type = InputEvent::Type::kMouseButton;
  event.button = button;
  event.pressed = pressed;
  return event;
}

// The programs' square pointer, hot spot (8, 8), as the 64 bytes of function 9.
constexpr std::array<uint16_t, 16> kSquareScreen{0xFFFF, 0x8001, 0x8001, 0x9FF9, 0x9FF9, 0x9FF9,
                                                 0x9FF9, 0x9FF9, 0x9FF9, 0x9FF9, 0x9FF9, 0x9FF9,
                                                 0x9FF9, 0x8001, 0x8001, 0xFFFF};
// Each row is the complement of the same row in the screen mask (0x9FF9 and 0x6006, for example),
// so exchanging the two masks could not go unnoticed.
constexpr std::array<uint16_t, 16> kSquarePointer{0x0000, 0x7FFE, 0x7FFE, 0x6006, 0x6006, 0x6006,
                                                  0x6006, 0x6006, 0x6006, 0x6006, 0x6006, 0x6006,
                                                  0x6006, 0x7FFE, 0x7FFE, 0x0000};

// Lays out the screen mask in bytes 0 to 31 and the pointer mask in bytes 32 to 63, low byte
// first. Row 1 of the screen mask, 0x8001, becomes 0x01 in byte 2 and 0x80 in byte 3.
std::array<uint8_t, 64> squareShapeBytes() {
  std::array<uint8_t, 64> bytes{};
  for (std::size_t i = 0; i < 16; ++i) {
    bytes[2 * i] = static_cast<uint8_t>(kSquareScreen[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>(kSquareScreen[i] >> 8);
    bytes[32 + 2 * i] = static_cast<uint8_t>(kSquarePointer[i] & 0xFF);
    bytes[32 + 2 * i + 1] = static_cast<uint8_t>(kSquarePointer[i] >> 8);
  }
  return bytes;
}

bool sameRegisters(const Registers& a, const Registers& b) {
  return a.ax == b.ax && a.bx == b.bx && a.cx == b.cx && a.dx == b.dx && a.si == b.si &&
         a.di == b.di && a.bp == b.bp && a.ds == b.ds && a.es == b.es && a.carry == b.carry;
}

TEST(MouseDriver, WithoutADriverTheVectorIsZeroAndNothingChanges) {
  LowMemory memory;
  MouseDriver driver(memory, false);
  EXPECT_FALSE(driver.installed());
  EXPECT_EQ(memory.vectorSegment(MouseDriver::kInterrupt), 0);
  EXPECT_EQ(memory.vectorOffset(MouseDriver::kInterrupt), 0);

  // Host input comes before the calls, so that function 3 would have a position and a button to
  // report if the events had been taken in.
  driver.hostEvent(hostMove(100, 100));
  driver.hostEvent(hostButton(1, true));
  for (uint16_t function : {0, 1, 2, 3, 4, 7, 8, 9, 15, 21, 22, 23}) {
    SCOPED_TRACE(function);
    Registers regs;
    regs.ax = function;
    regs.bx = 0x1111;
    regs.cx = 0x2222;
    regs.dx = 0x3333;
    regs.si = 0x4444;
    regs.di = 0x5555;
    regs.bp = 0x6666;
    regs.ds = 0x7777;
    regs.es = 0x8888;
    const Registers before = regs;
    // The buffer is longer than the 64 bytes function 9 needs, so its length cannot be why that
    // call does nothing. The fill value reveals any write.
    std::vector<uint8_t> data(256, 0xA5);
    driver.handle(regs, data);
    EXPECT_TRUE(sameRegisters(regs, before));
    EXPECT_EQ(data, std::vector<uint8_t>(256, 0xA5));
  }
  EXPECT_FALSE(driver.pointer().visible);
}

TEST(MouseDriver, InstalledDriverOwnsTheVector) {
  LowMemory memory;
  MouseDriver driver(memory, true);
  EXPECT_TRUE(driver.installed());
  // Widening to 32 bits before the shift keeps the segment's top bit out of a signed int. A
  // nonzero segment or offset is enough to pass.
  const uint32_t address = uint32_t{memory.vectorSegment(MouseDriver::kInterrupt)} << 16 |
                           memory.vectorOffset(MouseDriver::kInterrupt);
  EXPECT_NE(address, 0u);
}

TEST(MouseDriver, ResetGivesTheDefaults) {
  LowMemory memory;
  MouseDriver driver(memory, true);
  // Taken before any change, as the reference for the masks that the reset has to bring back.
  const PointerImage fresh = driver.pointer();

  // Change everything a reset restores.
  call(driver, 1);
  // Besides narrowing the range, this pulls the pointer from (320, 175) to (200, 175), so the
  // position check after the reset has something to prove.
  limits(driver, 100, 100, 200, 200);
  std::array<uint8_t, 64> square = squareShapeBytes();
  call(driver, 9, 8, 8, 0, square);
  call(driver, 15, 0, 3, 3);

  const Registers regs = call(driver, 0);
  EXPECT_EQ(regs.ax, 0xFFFF);
  EXPECT_EQ(regs.bx, 2);
  // The parentheses around Position keep the macro from splitting its arguments at the comma
  // inside the braces.
  EXPECT_EQ(read(driver), (Position{320, 175}));
  EXPECT_FALSE(driver.pointer().visible);  // level -1: one show makes it visible
  call(driver, 1);
  EXPECT_TRUE(driver.pointer().visible);

  // Limits are the whole screen again.
  moveTo(driver, -50, -50);
  EXPECT_EQ(read(driver), (Position{0, 0}));
  moveTo(driver, 5000, 5000);
  EXPECT_EQ(read(driver), (Position{639, 349}));

  const PointerImage image = driver.pointer();
  EXPECT_EQ(image.hot_x, 0);
  EXPECT_EQ(image.hot_y, 0);
  EXPECT_EQ(image.screen_mask, fresh.screen_mask);
  EXPECT_EQ(image.pointer_mask, fresh.pointer_mask);

  // The mickey ratios are checked through the saved state: function 21 gives the buffer size and
  // function 22 fills the buffer.
  std::vector<uint8_t> saved(call(driver, 21).bx);
  call(driver, 22, 0, 0, 0, saved);
  // A fixed-size span needs exactly kMouseStateBytes bytes, so this relies on function 21 having
  // returned that number.
  const MouseState state = loadMouseState(std::span<const uint8_t, kMouseStateBytes>(saved));
  EXPECT_EQ(state.mickeys_x, 8);
  EXPECT_EQ(state.mickeys_y, 16);
}

TEST(MouseDriver, DefaultPointerIsTheArrow) {
  LowMemory memory;
  MouseDriver driver(memory, true);
  const PointerImage image = driver.pointer();
  // The screen mask clears a wider area than the pointer mask sets, which leaves an outline. In
  // row 1, 0x1FFF clears the three leftmost pixels and 0x4000 sets just the middle one.
  const std::array<uint16_t, 16> screen{0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF,
                                        0x00FF, 0x007F, 0x003F, 0x001F, 0x01FF, 0x10FF,
                                        0x30FF, 0xF87F, 0xF87F, 0xFC7F};
  const std::array<uint16_t, 16> pointer{0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00,
                                         0x7E00, 0x7F00, 0x7F80, 0x7C00, 0x6C00, 0x4600,
                                         0x0600, 0x0300, 0x0300, 0x0000};
  EXPECT_EQ(image.screen_mask, screen);
  EXPECT_EQ(image.pointer_mask, pointer);
}

// The level is -1 after a reset, and the pointer shows at 0. A show adds one but stops at 0, while
// hides keep counting down. "SSSH" goes 0, 0, 0, -1 and ends hidden; "SHHS" goes 0, -1, -2, -1 and
// is still hidden, needing a second show.
TEST(MouseDriver, ShowLevelNeverRisesAboveVisible) {
  struct LevelCase {
    std::string calls;  // S = show, H = hide, after a reset
    bool visible;
  };
  const std::vector<LevelCase> cases = {
      {"", false},     {"S", true},   {"SS", true},  {"SSSH", false},
      {"SSSHS", true}, {"SH", false}, {"SHS", true}, {"SHHS", false},
      {"SHHSS", true}, {"H", false},  {"HS", false}, {"HSS", true},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.calls);
    LowMemory memory;
    MouseDriver driver(memory, true);
    call(driver, 0);
    for (char step : c.calls) call(driver, step == 'S' ? 1 : 2);
    EXPECT_EQ(driver.pointer().visible, c.visible);
  }
}

TEST(MouseDriver, MoveStaysWithinTheLimits) {
  struct MoveCase {
    int x;
    int y;
    Position expected;
  };
  // The negative inputs also prove that coordinates are compared as signed: read as unsigned, -1
  // would be 65535 and end at 594 instead of 43.
  const std::vector<MoveCase> cases = {
      {100, 60, {100, 60}},   {43, 2, {43, 2}},     {594, 337, {594, 337}},  {0, 0, {43, 2}},
      {639, 349, {594, 337}}, {-1, 400, {43, 337}}, {300, -32768, {300, 2}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    LowMemory memory;
    MouseDriver driver(memory, true);
    limits(driver, 43, 2, 594, 337);
    moveTo(driver, c.x, c.y);
    EXPECT_EQ(read(driver), c.expected);
    EXPECT_EQ(driver.pointer().x, c.expected.x);
    EXPECT_EQ(driver.pointer().y, c.expected.y);

    // The host's pointer is held by the same limits.
    MouseDriver hosted(memory, true);
    // This second driver has its own limits and position, so it needs the limits set again before
    // the host event.
    limits(hosted, 43, 2, 594, 337);
    hosted.hostEvent(hostMove(c.x, c.y));
    EXPECT_EQ(read(hosted), c.expected);
  }
}

TEST(MouseDriver, NewLimitsPullThePointerInsideAndReversedLimitsAreSwapped) {
  LowMemory memory;
  MouseDriver driver(memory, true);
  EXPECT_EQ(read(driver), (Position{320, 175}));
  limits(driver, 200, 40, 420, 269);
  EXPECT_EQ(read(driver), (Position{320, 175}));
  // Both coordinates now lie beyond the upper limits, so 320 becomes 249 and 175 becomes 25
  // without any move.
  limits(driver, 53, 7, 249, 25);
  EXPECT_EQ(read(driver), (Position{249, 25}));

  MouseDriver reversed(memory, true);
  limits(reversed, 249, 25, 53, 7);
  EXPECT_EQ(read(reversed), (Position{249, 25}));
  // Moves to both sides show that the swapped limits work as a range of 53 to 249 by 7 to 25, not
  // just as a single point.
  moveTo(reversed, 0, 0);
  EXPECT_EQ(read(reversed), (Position{53, 7}));
  moveTo(reversed, 600, 300);
  EXPECT_EQ(read(reversed), (Position{249, 25}));

  // Limits and positions are signed.
  limits(reversed, -20, -10, 30, 10);
  moveTo(reversed, -100, -100);
  EXPECT_EQ(read(reversed), (Position{-20, -10}));
}

TEST(MouseDriver, GraphicsPointerMasksReachThePointerImage) {
  LowMemory memory;
  MouseDriver driver(memory, true);
  std::array<uint8_t, 64> square = squareShapeBytes();
  call(driver, 9, 8, 8, 0, square);
  call(driver, 1);
  moveTo(driver, 100, 50);
  const PointerImage image = driver.pointer();
  EXPECT_TRUE(image.visible);
  // Position and hot spot stay separate in the image: x is the 100 of the move, not 92 with the
  // hot spot taken off.
  EXPECT_EQ(image.x, 100);
  EXPECT_EQ(image.y, 50);
  EXPECT_EQ(image.hot_x, 8);
  EXPECT_EQ(image.hot_y, 8);
  EXPECT_EQ(image.screen_mask, kSquareScreen);
  EXPECT_EQ(image.pointer_mask, kSquarePointer);

  // A negative hot spot comes through signed.
  call(driver, 9, static_cast<uint16_t>(-3), static_cast<uint16_t>(-16), 0, square);
  EXPECT_EQ(driver.pointer().hot_x, -3);
  EXPECT_EQ(driver.pointer().hot_y, -16);
}

TEST(MouseDriver, GraphicsPointerIgnoresABufferTooShortForTheMasks) {
  LowMemory memory;
  MouseDriver driver(memory, true);
  const PointerImage before = driver.pointer();
  std::array<uint8_t, 64> square = squareShapeBytes();
  // One byte short of the 64 needed. The call is dropped whole: even the hot spot, which comes in
  // registers and not in the buffer, stays as it was.
  call(driver, 9, 8, 8, 0, std::span<uint8_t>(square).first(63));
  const PointerImage after = driver.pointer();
  EXPECT_EQ(after.hot_x, before.hot_x);
  EXPECT_EQ(after.screen_mask, before.screen_mask);
  EXPECT_EQ(after.pointer_mask, before.pointer_mask);
}

TEST(MouseDriver, SaveAndRestoreBringBackTheWholeState) {
  LowMemory memory;
  MouseDriver driver(memory, true);
  limits(driver, 43, 2, 594, 337);
  std::array<uint8_t, 64> square = squareShapeBytes();
  call(driver, 9, 8, 8, 0, square);
  call(driver, 15, 0, 5, 7);
  call(driver, 1);
  moveTo(driver, 123, 45);

  const uint16_t size = call(driver, 21).bx;
  // An assertion that ends the test, since with an empty buffer the save and restore below would
  // prove nothing.
  ASSERT_GT(size, 0);
  std::vector<uint8_t> saved(size);
  call(driver, 22, 0, 0, 0, saved);
  const PointerImage at_save = driver.pointer();

  // The calendar's way: hide, reset, move elsewhere, then restore.
  call(driver, 2);
  call(driver, 0);
  moveTo(driver, 600, 300);
  call(driver, 23, 0, 0, 0, saved);

  EXPECT_EQ(read(driver), (Position{123, 45}));
  const PointerImage restored = driver.pointer();
  // The show level was 0 at the save and -1 after the hide and the reset, so visibility here comes
  // from the restored state.
  EXPECT_TRUE(restored.visible);
  EXPECT_EQ(restored.hot_x, at_save.hot_x);
  EXPECT_EQ(restored.hot_y, at_save.hot_y);
  EXPECT_EQ(restored.screen_mask, kSquareScreen);
  EXPECT_EQ(restored.pointer_mask, kSquarePointer);
  // One move checks two restored limits: 0 is below the least x, 43, and 639 is above the greatest
  // y, 337.
  moveTo(driver, 0, 639);
  EXPECT_EQ(read(driver), (Position{43, 337}));

  // Saving again gives the same bytes: the mickey ratios came back too.
  moveTo(driver, 123, 45);
  // The position is part of the saved bytes, so the pointer had to go back to (123, 45) before the
  // two buffers could match.
  std::vector<uint8_t> again(size);
  call(driver, 22, 0, 0, 0, again);
  EXPECT_EQ(again, saved);
}

TEST(MouseDriver, StateCallsLeaveATooShortBufferAlone) {
  LowMemory memory;
  MouseDriver driver(memory, true);
  const uint16_t size = call(driver, 21).bx;
  std::vector<uint8_t> small(size - 1, 0x5A);
  call(driver, 22, 0, 0, 0, small);
  EXPECT_EQ(small, std::vector<uint8_t>(size - 1, 0x5A));
  // The buffer still holds the fill bytes. Had the restore taken them, the pointer would no longer
  // be at its starting position.
  call(driver, 23, 0, 0, 0, small);
  EXPECT_EQ(read(driver), (Position{320, 175}));
}

TEST(MouseDriver, RestoreOfAnAlteredBufferKeepsThePointerWithinOrderedLimits) {
  LowMemory memory;
  MouseDriver driver(memory, true);
  std::vector<uint8_t> saved(call(driver, 21).bx);
  call(driver, 22, 0, 0, 0, saved);
  // Editing goes through load and save, so the test need not know where each field lies in the
  // buffer.
  MouseState state = loadMouseState(std::span<const uint8_t, kMouseStateBytes>(saved));
  state.min_x = 500;
  state.max_x = 100;
  state.x = 50;
  state.min_y = 300;
  state.max_y = 200;
  state.y = 10;
  saveMouseState(state, std::span<uint8_t, kMouseStateBytes>(saved));
  call(driver, 23, 0, 0, 0, saved);
  // The limits are put in order before the position is clamped: x has the range 100 to 500, so 50
  // becomes 100, and y has 200 to 300, so 10 becomes 200.
  EXPECT_EQ(read(driver), (Position{100, 200}));
  moveTo(driver, 639, 349);
  EXPECT_EQ(read(driver), (Position{500, 300}));
}

// Every press sets its own bit and every release clears that bit alone: 1 and 2 held give 3,
// letting go of 1 leaves 2, and adding 4 gives 6.
TEST(MouseDriver, ButtonsFollowTheHost) {
  LowMemory memory;
  MouseDriver driver(memory, true);
  EXPECT_EQ(buttons(driver), 0);
  driver.hostEvent(hostButton(1, true));
  EXPECT_EQ(buttons(driver), 1);
  driver.hostEvent(hostButton(2, true));
  EXPECT_EQ(buttons(driver), 3);
  driver.hostEvent(hostButton(1, false));
  EXPECT_EQ(buttons(driver), 2);
  driver.hostEvent(hostButton(4, true));
  EXPECT_EQ(buttons(driver), 6);
  driver.hostEvent(hostButton(2, false));
  driver.hostEvent(hostButton(4, false));
  EXPECT_EQ(buttons(driver), 0);
}

TEST(MouseDriver, ReadReportsButtonsAndPositionTogether) {
  LowMemory memory;
  MouseDriver driver(memory, true);
  driver.hostEvent(hostMove(522, 121));
  driver.hostEvent(hostButton(1, true));
  const Registers regs = call(driver, 3);
  EXPECT_EQ(regs.bx, 1);
  EXPECT_EQ(regs.cx, 522);
  EXPECT_EQ(regs.dx, 121);
}

}  // namespace
}  // namespace zelvoria

namespace zelvoria {
namespace {

// Wheel steps travel in the event's y field; negative steps mean up.
InputEvent hostWheel(int steps) {
  InputEvent event;
  event.type = InputEvent::Type::kMouseWheel;
  event.y = static_cast<int16_t>(steps);
  return event;
}

TEST(MouseDriver, TheWheelOnlyForProgramsThatAskForIt) {
  LowMemory memory;
  MouseDriver driver(memory, true);
  driver.hostEvent(hostWheel(2));
  EXPECT_EQ(buttons(driver), 0);  // BX whole, as old programs read it

  // Function 17 turns wheel reporting on and answers with the signature. The two steps sent before
  // it are not kept, which is why the count below is 3 and not 5.
  const Registers answer = call(driver, 17);
  EXPECT_EQ(answer.ax, MouseDriver::kWheelSignature);
  EXPECT_EQ(answer.cx, 1);
  driver.hostEvent(hostWheel(2));
  driver.hostEvent(hostWheel(1));
  // The steps sit in the high byte of BX above the button bits, and reading them sets the count
  // back to zero, as the next read shows.
  EXPECT_EQ(buttons(driver), 3 << 8);  // steps since the last read
  EXPECT_EQ(buttons(driver), 0);
  driver.hostEvent(hostWheel(-1));
  EXPECT_EQ(buttons(driver), 0xFF00);  // up is negative
  driver.hostEvent(hostWheel(-500));
  // The count stops at -128, which is 0x80 as a byte. Merely cutting -500 down to a byte would
  // give 0x0C, a scroll in the wrong direction.
  EXPECT_EQ(buttons(driver) >> 8, 0x80);  // held at the byte's end

  call(driver, 0);  // a reset turns it off again
  driver.hostEvent(hostWheel(1));
  EXPECT_EQ(buttons(driver), 0);
}

}  // namespace
}  // namespace zelvoria
