#include "platform/headless/wav_file.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvoria {
namespace {

// WAV fields are little-endian whatever the host is.
void put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

void putTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

void writeWavFile(const std::filesystem::path& path, std::span<const int16_t> samples,
                  int rate_hz) {
  constexpr uint32_t kChannels = 1;
  constexpr uint32_t kBytesPerSample = 2;
  const auto data_bytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + data_bytes);
  putTag(bytes, "RIFF");
  put32(bytes, 36 + data_bytes);
  putTag(bytes, "WAVE");
  putTag(bytes, "fmt ");
  put32(bytes, 16);  // size of the PCM format block
  put16(bytes, 1);   // PCM
  put16(bytes, kChannels);
  put32(bytes, static_cast<uint32_t>(rate_hz));
  put32(bytes, static_cast<uint32_t>(rate_hz) * kChannels * kBytesPerSample);
  put16(bytes, kChannels * kBytesPerSample);
  put16(bytes, kBytesPerSample * 8);
  putTag(bytes, "data");
  put32(bytes, data_bytes);
  for (int16_t sample : samples) put16(bytes, static_cast<uint16_t>(sample));

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    // A file cut short (a full disk) is not left behind, as a picture that
    // fails is not; a device such as /dev/full stays.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored))) {
      std::filesystem::remove(path, ignored);
    }
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace zelvoria
