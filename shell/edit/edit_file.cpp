/*
 * Moves whole files between the editor and the machine's drive and puts DOS error numbers into
 * words. Loading opens a handle, reads pieces until a read gives 0 bytes, and closes it; saving is
 * a single replaceWhole() call.
 */
#include "shell/edit/edit_file.h"

#include <array>
#include <cstdint>
#include <span>

#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"

namespace zelvoria {

namespace {

constexpr int kReadAccess = 0;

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
    // With a limit of 65535, the 16th full piece brings the size to 65536 and is the first one not
    // kept.
    if (loaded.size > max_bytes) {
      loaded.too_large = true;
      continue;  // go on counting, keep nothing
    }
    loaded.bytes.append(reinterpret_cast<const char*>(chunk.data()), got.value);
  }
  // Reached after a failed read too, so an opened handle is not left open.
  dos.closeHandle(handle.value);
  // Pieces read before the failure or the limit are dropped, so a caller cannot take part of a
  // file for the whole.
  if (loaded.too_large || loaded.error != 0) loaded.bytes.clear();
  return loaded;
}

int SaveEditFile(Dos& dos, std::string_view name, std::string_view bytes) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  return dos.replaceWhole(name, std::span<const uint8_t>(data, bytes.size()));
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
      return "Access denied (read-only, or a folder)";
    case dos_error::kWriteProtected:
      return "Disk is write-protected";
    case dos_error::kDriveNotReady:
      return "Drive not ready";
    default:
      return "Disk error " + std::to_string(error);
  }
}

}  // namespace zelvoria
