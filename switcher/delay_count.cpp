#include "switcher/delay_count.h"

namespace zelvoria {

long SwitcherDelayCount(int mhz) {
  if (mhz <= 0) return 0;
  if (mhz <= 5) return 40;
  if (mhz <= 11) return 110;
  if (mhz <= 16) return 260;
  if (mhz <= 25) return 650;
  if (mhz <= 35) return 750;
  if (mhz <= 44) return 950;
  if (mhz <= 50) return 6950;
  return 32700;
}

}  // namespace zelvoria
