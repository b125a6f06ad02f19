/*
 * Reads a whole file through DOS handles within a size limit, and saves by writing a work file
 * beside the target and swapping names. Errors travel as DOS numbers, with 0 for success, and
 * become words only in EditFileError. During a save the old content stays on the drive under one
 * name or another until the new file has taken its place.
 */
#include "shell/edit_file.h"

#include <array>
#include <cstdint>
#include <span>

#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"

namespace zelvoria {

namespace {

constexpr int kReadAccess = 0;
constexpr int kWriteAccess = 1;
constexpr int kReadWriteAccess = 2;

// The folder part of `name` (up to and including its last backslash or the
// drive's colon), so the work files lie on the same drive and folder.
std::string folderOf(std::string_view name) {
  // "C:\DOCS\A.TXT" gives "C:\DOCS\", "A:B.TXT" gives "A:", and a bare name gives an empty folder,
  // which means the current one.
  const std::size_t cut = name.find_last_of("\\:");
  return cut == std::string_view::npos ? std::string{} : std::string(name.substr(0, cut + 1));
}

// Writes `bytes` into a new, empty file `name`; on an error that file is removed.
int writeNewFile(Dos& dos, const std::string& name, std::string_view bytes) {
  DosResult<int> created = dos.createText(name);
  if (!created.ok()) return created.error;
  dos.close(created.value);
  DosResult<int> handle = dos.openHandle(name, kWriteAccess);
  int error = handle.error;
  if (handle.ok()) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    error = dos.writeHandle(handle.value, std::span<const uint8_t>(data, bytes.size())).error;
    const int closed = dos.closeHandle(handle.value);
    // An error on closing counts as a failed write, but does not hide an earlier one.
    if (error == 0) error = closed;
  }
  if (error != 0) dos.remove(name);
  return error;
}

}  // namespace

LoadedFile LoadEditFile(Dos& dos, std::string_view name, std::size_t max_bytes) {
  LoadedFile loaded;
  DosResult<int> handle = dos.openHandle(name, kReadAccess);
  if (!handle.ok()) {
    loaded.error = handle.error;
    return loaded;
  }
  std::array<uint8_t, 4096> chunk{};
  for (;;) {
    DosResult<std::size_t> got = dos.readHandle(handle.value, chunk);
    if (!got.ok()) {
      loaded.error = got.error;
      break;
    }
    if (got.value == 0) break;
    loaded.size += got.value;
    // With a limit of 65535, fifteen full chunks make 61440 bytes and fit; a full sixteenth makes
    // 65536 and sets the flag. The size only grows, so no later chunk is kept either.
    if (loaded.size > max_bytes) {
      loaded.too_large = true;
      continue;  // go on counting, keep nothing
    }
    loaded.bytes.append(reinterpret_cast<const char*>(chunk.data()), got.value);
  }
  dos.closeHandle(handle.value);
  // Callers get the whole file or no bytes at all, not a part that could be saved over the
  // original.
  if (loaded.too_large || loaded.error != 0) loaded.bytes.clear();
  return loaded;
}

int SaveEditFile(Dos& dos, std::string_view name, std::string_view bytes) {
  const std::string target(name);
  const std::string folder = folderOf(name);
  const std::string fresh = folder + "EDIT$$$.NEW";
  const std::string old = folder + "EDIT$$$.OLD";

  // A file that may not be written is refused before anything is made.
  bool had_old = false;
  // Opening for both reading and writing changes nothing, yet fails on a read-only file. A file
  // not found just means a new one is being made.
  DosResult<int> probe = dos.openHandle(target, kReadWriteAccess);
  if (probe.ok()) {
    dos.closeHandle(probe.value);
    had_old = true;
  } else if (probe.error != dos_error::kFileNotFound) {
    return probe.error;
  }

  if (int error = writeNewFile(dos, fresh, bytes); error != 0) return error;
  if (had_old) {
    // A DOS rename does not replace an existing file, so a leftover work file of that name has to
    // go first.
    dos.remove(old);
    if (int error = dos.rename(target, old); error != 0) {
      dos.remove(fresh);
      return error;
    }
  }
  if (int error = dos.rename(fresh, target); error != 0) {
    // The old file gets its name back before the new one is removed.
    if (had_old) dos.rename(old, target);
    dos.remove(fresh);
    return error;
  }
  // Only now is the old content given up, with the new file already under the target name.
  if (had_old) dos.remove(old);
  return 0;
}

std::string EditFileError(int error) {
  switch (error) {
    case dos_error::kFileNotFound:
      return "File not found";
    case dos_error::kPathNotFound:
      return "Path not found";
    case dos_error::kTooManyOpenFiles:
      return "Too many open files";
    case dos_error::kAccessDenied:
      return "Access denied (read-only file or name in use)";
    case dos_error::kWriteProtected:
      return "Disk is write-protected";
    case dos_error::kDriveNotReady:
      return "Drive not ready";
    default:
      // The texts have no full stop, because the callers add their own after them.
      return "Disk error " + std::to_string(error);
  }
}

}  // namespace zelvoria
