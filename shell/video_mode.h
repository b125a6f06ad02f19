// The BIOS mode set (interrupt 10h, function 0) the shell and the editor use:
// 03h for 80 x 25 text, 10h for 640 x 350 graphics.
#pragma once

#include <cstdint>

#include "platform/machine.h"
#include "platform/registers.h"

namespace zelvoria {

inline constexpr uint16_t kTextVideoMode = 0x03;
inline constexpr uint16_t kGraphicsVideoMode = 0x10;

inline void SetVideoMode(Machine& machine, uint16_t mode) {
  Registers regs;
  regs.ax = mode;
  machine.interrupt(0x10, regs);
}

}  // namespace zelvoria
