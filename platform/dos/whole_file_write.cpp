#include "platform/dos/whole_file_write.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/dos/careful_write.h"

namespace zelvoria {
namespace {

bool isOutOfRoom(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// writeCarefully, then the bytes on the disk itself.
int writeInPlace(HostFile& file, uint64_t offset, std::span<const uint8_t> bytes,
                 uint8_t gap_fill) {
  if (int error = writeCarefully(file, offset, bytes, gap_fill); error != 0) return error;
  return file.sync();
}

}  // namespace

std::filesystem::path besideFileOf(const std::filesystem::path& path) {
  return path.parent_path() / ("." + path.filename().string() + ".new");
}

int writeWholeFile(HostFileSystem& host, const std::filesystem::path& path,
                   std::unique_ptr<HostFile>& file, uint64_t offset, std::span<const uint8_t> bytes,
                   uint8_t gap_fill) {
  uint64_t old_size = 0;
  if (int error = file->size(old_size); error != 0) return error;
  const uint64_t end = offset + bytes.size();
  // A file that is gone from its name (deleted or renamed while open) has no
  // place to rename into; it is written where the handle points.
  HostEntry entry;
  if (std::max(old_size, end) > kWholeFileWriteLimit || path.empty() ||
      host.status(path, false, entry) != 0 || entry.kind != HostEntryKind::kFile) {
    return writeInPlace(*file, offset, bytes, gap_fill);
  }
  std::vector<uint8_t> contents(static_cast<std::size_t>(old_size));
  std::size_t got = 0;
  int error = file->read(0, contents, got);
  // EBADF: opened for writing only, so the old contents cannot be copied.
  if (error == EBADF) return writeInPlace(*file, offset, bytes, gap_fill);
  if (error != 0) return error;
  contents.resize(got);
  if (contents.size() < end) contents.resize(static_cast<std::size_t>(end), gap_fill);
  std::copy(bytes.begin(), bytes.end(), contents.begin() + static_cast<std::ptrdiff_t>(offset));

  const std::filesystem::path beside = besideFileOf(path);
  host.removeFile(beside);  // what an earlier crash may have left
  std::unique_ptr<HostFile> fresh;
  error = host.open(beside, HostOpenMode::kCreateReadWrite, fresh);
  if (error == 0) error = fresh->truncate(0);
  std::size_t done = 0;
  if (error == 0) error = fresh->write(0, contents, done);
  // The new bytes reach the disk before the name points at them, so a power
  // cut leaves the old file or the whole new one, never an empty one.
  if (error == 0) error = fresh->sync();
  if (error == 0) error = host.replaceFile(beside, path);
  if (error != 0) {
    fresh.reset();
    host.removeFile(beside);
    // A full disk has no room for the copy, but an overwrite that grows
    // nothing needs none: that one goes in place.
    if (isOutOfRoom(error) && end <= old_size) {
      return writeInPlace(*file, offset, bytes, gap_fill);
    }
    return error;
  }
  file = std::move(fresh);
  // The rename itself is kept once the folder is on the disk.
  return host.syncFolder(path.parent_path());
}

}  // namespace zelvoria
