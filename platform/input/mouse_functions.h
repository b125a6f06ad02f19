// The function numbers of the mouse driver interface (interrupt 33h, in AX).
#pragma once

#include <cstdint>

namespace zelvoria {

enum class MouseFunction : uint16_t {
  kReset = 0,
  kShow = 1,
  kHide = 2,
  kRead = 3,
  kMoveTo = 4,
  kHorizontalLimits = 7,
  kVerticalLimits = 8,
  kGraphicsPointer = 9,
  kMickeyRatio = 15,
  kWheelApi = 17,  // the wheel extension: ask for it, then function 3 gives the wheel in BH
  kStateSize = 21,
  kSaveState = 22,
  kRestoreState = 23,
};

}  // namespace zelvoria
