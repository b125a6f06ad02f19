// Handle-level files: open an existing file, read and write from a position.
#include <cctype>
#include <cerrno>
#include <filesystem>

#include "platform/dos/dos.h"
#include "platform/dos/dos_target.h"
#include "platform/dos/open_file.h"

namespace zelvoria {

DosResult<int> Dos::openHandle(std::string_view name, int open_mode) {
  int access = open_mode & 0x07;
  if (open_mode < 0 || open_mode > 0xFF || access > 2) return {0, dos_error::kInvalidAccess};
  if (freeHandle() < 0) return {0, dos_error::kTooManyOpenFiles};
  DosResult<Target> target = locate(name, false);
  if (!target.ok()) return {0, target.error};
  const Target& t = target.value;
  if (!t.entry) return {0, dos_error::kFileNotFound};
  if (t.entry->isFolder()) return {0, dos_error::kAccessDenied};
  if (access != 0 && (t.entry->attributes & kAttrReadOnly) != 0) {
    return {0, dos_error::kAccessDenied};
  }
  auto file = std::make_unique<OpenFile>();
  file->kind = OpenFileKind::kHandle;
  file->can_read = access != 1;
  file->can_write = access != 0;
  // Writing only still opens for reading where the host allows it, so that a
  // write can keep a copy of what it replaces.
  const HostOpenMode modes[] = {HostOpenMode::kRead, HostOpenMode::kReadWrite,
                                HostOpenMode::kReadWrite};
  int error = openTarget(t, modes[access], *file);
  if (access == 1 && (error == EACCES || error == EPERM)) {
    error = openTarget(t, HostOpenMode::kWrite, *file);
  }
  if (error != 0) return {0, dos_error::fromHost(error)};
  return {addFile(std::move(file)), dos_error::kNone};
}

DosResult<std::size_t> Dos::readHandle(int handle, std::span<uint8_t> buffer) {
  OpenFile* file = fileOf(handle);
  if (file == nullptr || file->kind != OpenFileKind::kHandle) {
    return {0, dos_error::kInvalidHandle};
  }
  if (!file->can_read) return {0, dos_error::kAccessDenied};
  std::size_t got = 0;
  if (int error = file->file->read(file->position, buffer, got); error != 0) {
    return {0, dos_error::fromHost(error)};
  }
  file->position += got;
  return {got, dos_error::kNone};
}

DosResult<std::size_t> Dos::writeHandle(int handle, std::span<const uint8_t> bytes) {
  OpenFile* file = fileOf(handle);
  if (file == nullptr || file->kind != OpenFileKind::kHandle) {
    return {0, dos_error::kInvalidHandle};
  }
  if (!file->can_write) return {0, dos_error::kAccessDenied};
  if (int error = writeWhole(*file, file->position, bytes, 0); error != 0) {
    return {0, dos_error::fromHost(error)};
  }
  file->position += bytes.size();
  return {bytes.size(), dos_error::kNone};
}

DosResult<int> Dos::createHandle(std::string_view name) {
  return createFile(name, OpenFileKind::kHandle);
}

int Dos::seekHandle(int handle, uint64_t offset) {
  OpenFile* file = fileOf(handle);
  if (file == nullptr || file->kind != OpenFileKind::kHandle) return dos_error::kInvalidHandle;
  file->position = offset;
  return dos_error::kNone;
}

uint64_t Dos::freeBytes() const {
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(paths_.root(), error);
  return error ? 0 : static_cast<uint64_t>(space.available);
}

int Dos::hostSpellings(std::string_view name) const {
  DosResult<Target> target = locate(name, false);
  if (!target.ok() || target.value.name.name.empty()) return 0;
  std::vector<HostEntry> entries;
  if (host_->list(target.value.host_folder, entries) != 0) return 0;
  int count = 0;
  for (const HostEntry& entry : entries) {
    if (entry.name.size() != target.value.name.name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < entry.name.size() && same; ++i) {
      same = std::toupper(static_cast<unsigned char>(entry.name[i])) ==
             static_cast<unsigned char>(target.value.name.name[i]);
    }
    count += same ? 1 : 0;
  }
  return count;
}

}  // namespace zelvoria
