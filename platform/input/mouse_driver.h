// The resident mouse driver behind interrupt 33h: the functions the programs
// call (reset, show, hide, read, move, limits, pointer shape, speed, state
// save and restore), fed with the host's pointer and buttons. The pointer is
// handed to the host to lay over the picture; it never touches display
// memory. Positions are absolute: the host maps its own pointer onto the
// screen, so the mickey ratios are kept but do not scale motion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/frame.h"
#include "platform/input/mouse_state.h"
#include "platform/input_event.h"
#include "platform/low_memory.h"
#include "platform/registers.h"

namespace zelvoria {

class MouseDriver {
 public:
  static constexpr uint8_t kInterrupt = 0x33;
  // Where the installed driver's entry point appears in the vector table.
  static constexpr uint16_t kEntrySegment = 0xC800;
  static constexpr uint16_t kEntryOffset = 0x0010;
  static constexpr uint16_t kButtonCount = 2;
  static constexpr uint16_t kStateSize = kMouseStateBytes;
  static constexpr std::size_t kShapeBytes = 64;       // function 9's mask buffer
  static constexpr uint16_t kWheelSignature = 0x574D;  // function 17's answer in AX: "WM"

  // Installed: points the interrupt 33h vector at the driver and resets it.
  // Not installed: the vector is left alone (0 on a fresh machine).
  MouseDriver(LowMemory& memory, bool installed);

  bool installed() const { return installed_; }

  // One call of interrupt 33h, function number in AX. `data` is the buffer
  // ES:DX points at (function 9: the masks; 22 and 23: the state). Without a
  // driver, and for functions it does not know, every register stays as it
  // was.
  void handle(Registers& regs, std::span<uint8_t> data);

  // kMouseMove (absolute, clamped into the limits), kMouseButton and
  // kMouseWheel (counted for function 3 once a program asked for the wheel).
  void hostEvent(const InputEvent& event);

  // The pointer for the host to draw; visible only at show level 0.
  PointerImage pointer() const;

 private:
  void reset(Registers& regs);
  void setHorizontalLimits(int16_t a, int16_t b);
  void setVerticalLimits(int16_t a, int16_t b);
  void restoreState(std::span<const uint8_t, kMouseStateBytes> saved);
  void setShape(int16_t hot_x, int16_t hot_y, std::span<const uint8_t> masks);
  void moveTo(int16_t x, int16_t y);

  bool installed_ = false;
  MouseState state_ = resetMouseState();
  uint16_t buttons_ = 0;   // 1 left, 2 right, 4 middle; follows the host, not the state
  bool wheel_on_ = false;  // a program asked for the wheel since the last reset
  int8_t wheel_ = 0;       // steps since the last read, positive toward the user
};

}  // namespace zelvoria
