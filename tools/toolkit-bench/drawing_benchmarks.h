// The toolkit's drawing operations on the machine in the 640 x 350 mode,
// each registered next to its limit: a memset (or, for the page copy, a
// memcpy) of the same number of bytes in four plane-sized buffers.
#pragma once

namespace zelvoria::bench {

void registerDrawingBenchmarks();

}  // namespace zelvoria::bench
