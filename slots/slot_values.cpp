/*
 * Adds in the wider long and clamps before narrowing, so that 32760 + 25 gives 32767 and not a
 * negative number.
 */
#include "slots/slot_values.h"

#include <algorithm>
#include <limits>

namespace zelvoria {

int16_t HeldSum(int16_t value, int delta) {
  const long sum = static_cast<long>(value) + delta;
  return static_cast<int16_t>(std::clamp<long>(sum, std::numeric_limits<int16_t>::min(),
                                               std::numeric_limits<int16_t>::max()));
}

}  // namespace zelvoria
