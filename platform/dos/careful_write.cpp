#include "platform/dos/careful_write.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace zelvoria {
namespace {

constexpr uint64_t kFillChunkBytes = 64 * 1024;

int writeAll(HostFile& file, uint64_t offset, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  return file.write(offset, bytes, done);
}

int fillGap(HostFile& file, uint64_t from, uint64_t to, uint8_t fill) {
  std::vector<uint8_t> chunk(static_cast<std::size_t>(std::min(kFillChunkBytes, to - from)), fill);
  for (uint64_t at = from; at < to;) {
    std::size_t count = static_cast<std::size_t>(std::min<uint64_t>(chunk.size(), to - at));
    if (int error = writeAll(file, at, std::span(chunk).first(count)); error != 0) return error;
    at += count;
  }
  return 0;
}

}  // namespace

int writeCarefully(HostFile& file, uint64_t offset, std::span<const uint8_t> bytes,
                   uint8_t gap_fill) {
  uint64_t old_size = 0;
  if (int error = file.size(old_size); error != 0) return error;
  // Keep what the write will cover, to put it back if the write fails.
  uint64_t end = offset + bytes.size();
  std::vector<uint8_t> kept;
  if (offset < old_size && !bytes.empty()) {
    kept.resize(static_cast<std::size_t>(std::min(end, old_size) - offset));
    std::size_t got = 0;
    int error = file.read(offset, kept, got);
    // EBADF: opened for writing only, so there is nothing to keep with.
    if (error != 0 && error != EBADF) return error;
    kept.resize(error == 0 ? got : 0);
  }
  int error = 0;
  if (offset > old_size) error = fillGap(file, old_size, offset, gap_fill);
  if (error == 0) error = writeAll(file, offset, bytes);
  if (error == 0) return 0;
  // Best effort: the first error is the one the caller hears about.
  if (!kept.empty()) writeAll(file, offset, kept);
  uint64_t size_now = 0;
  if (file.size(size_now) != 0 || size_now != old_size) file.truncate(old_size);
  return error;
}

}  // namespace zelvoria
