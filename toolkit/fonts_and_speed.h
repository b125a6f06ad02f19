// Choice of the adapter's built-in character sets for graphics text, and the
// processor's class and clock rate, from which programs size their pauses.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace zelvoria {

void Font8(Machine& machine);
void Font14(Machine& machine);
void Font16(Machine& machine);

// Processor class: 1 8086/8088, 2 80186/80188, 3 80286, 4 80386, 5 80486+.
int CpuType(Machine& machine);
// Clock rate in whole MHz, measured by timing AAM instructions.
int CpuMhz(Machine& machine, int cpu_class);
// The rating for an elapsed timer count of 430 AAM instructions (0 when the
// count is 0).
int MhzRating(int cpu_class, uint32_t elapsed_counts);

}  // namespace zelvoria
