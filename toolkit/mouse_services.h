// The mouse, through the resident driver behind interrupt 33h. The object
// holds the toolkit's one piece of mouse state, the button count of the last
// MouseInit. The wrappers that need care (show, hide, pointer shape, state
// buffer) do nothing while that count is 0; read, move, limits, speed and
// reset go straight to the driver, which without a driver leaves everything
// alone, so that MouseRead then reports no button at (0, 0).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/machine.h"
#include "platform/registers.h"

namespace zelvoria {

class MouseServices {
 public:
  static constexpr int kArrowShape = 0;
  static constexpr int kSquareShape = 1;
  static constexpr int kHandShape = 2;

  explicit MouseServices(Machine& machine) : machine_(machine) {}

  // Resets the driver (pointer hidden and centred, whole-screen limits,
  // default shape and speed) and gives its button count: 0 when there is no
  // driver or it reports no mouse.
  int MouseInit();
  // The low byte of the last count MouseInit got, as a signed byte.
  int8_t MouseButtons() const { return buttons_; }

  void MouseShow();
  void MouseHide();
  // Buttons as a word (1 left, 2 right, 4 middle) and the pointer position.
  void MouseRead(int& buttons, int& x, int& y);
  void MouseMoveTo(int x, int y);
  // Horizontal range x1-x2, then vertical range y1-y2.
  void MouseLimits(int x1, int y1, int x2, int y2);
  // Shape 0 (arrow), 1 (square) or 2 (hand); any other number is ignored.
  void MousePointer(int shape);
  // The same mickey-to-pixel ratio for both axes (mickeys per 8 pixels).
  void MouseSpeed(int n);
  // Bytes of the driver's state buffer; 0 without a mouse.
  int MouseStateSize();
  // `buffer` should hold MouseStateSize bytes; its contents are the driver's.
  void MouseSaveState(std::string& buffer);
  void MouseRestoreState(const std::string& buffer);
  // Driver reset whose results are ignored; MouseButtons stays as it was.
  void MouseReset();

 private:
  bool available() const { return buttons_ != 0; }
  void call(Registers& regs, std::span<uint8_t> data = {});

  Machine& machine_;
  int8_t buttons_ = 0;
};

}  // namespace zelvoria
