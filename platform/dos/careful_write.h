// A write that leaves a file as it was when the host fails part-way (full
// disk, I/O error): the bytes it overwrote are put back and an extension is
// cut off again.
#pragma once

#include <cstdint>
#include <span>

#include "platform/dos/host_file_system.h"

namespace zelvoria {

// Writes `bytes` at `offset`. When `offset` lies past the end, the gap is
// filled with `gap_fill` first. Gives 0 or the host's errno value.
int writeCarefully(HostFile& file, uint64_t offset, std::span<const uint8_t> bytes,
                   uint8_t gap_fill);

}  // namespace zelvoria
