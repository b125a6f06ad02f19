// The three pointer shapes the toolkit can give the mouse driver: hot spot,
// screen (AND) mask and pointer (XOR) mask, one word per row, high bit
// leftmost.
#pragma once

#include "platform/input/pointer_shape.h"

namespace zelvoria {

// Shape 0: a solid white arrow, columns 1-12 and rows 1-15, its point and
// hot spot at (1, 1).
PointerShape ArrowPointer();
// Shape 1: a hollow white square, two pixels thick, hot spot (8, 8).
PointerShape SquarePointer();
// Shape 2: a white hand with a raised index finger, hot spot (5, 1) at its tip.
PointerShape HandPointer();

}  // namespace zelvoria
