// CRC-32 (the zip and PNG polynomial, reflected, initial and final value
// FFFFFFFFh) of a byte block: the fingerprint each glyph table is checked by.
#pragma once

#include <cstdint>
#include <span>

namespace zelvoria {

uint32_t crc32(std::span<const uint8_t> bytes);

}  // namespace zelvoria
