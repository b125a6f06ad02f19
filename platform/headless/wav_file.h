// Sound of a headless run as a WAV file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace zelvoria {

// Writes `samples` as 16-bit mono PCM at `rate_hz`. Throws std::runtime_error
// when the file cannot be written.
void writeWavFile(const std::filesystem::path& path, std::span<const int16_t> samples, int rate_hz);

}  // namespace zelvoria
