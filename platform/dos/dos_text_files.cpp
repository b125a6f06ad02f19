// Text files: lines written with CR LF, read up to CR LF, LF or CR.
#include "platform/dos/careful_write.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_target.h"
#include "platform/dos/open_file.h"

namespace zelvoria {

DosResult<int> Dos::createText(std::string_view name) {
  return createFile(name, OpenFileKind::kTextOut);
}

DosResult<int> Dos::createFile(std::string_view name, OpenFileKind kind) {
  if (freeHandle() < 0) return {0, dos_error::kTooManyOpenFiles};
  DosResult<Target> target = locate(name, false);
  if (!target.ok()) return {0, creationError(target.error)};
  const Target& t = target.value;
  if (t.name.name.empty()) return {0, dos_error::kPathNotFound};
  if (t.entry && (t.entry->isFolder() || (t.entry->attributes & kAttrReadOnly) != 0)) {
    return {0, dos_error::kAccessDenied};
  }
  auto file = std::make_unique<OpenFile>();
  file->kind = kind;
  file->can_write = true;
  // A handle reads too; it is opened both ways so that its writes can be
  // made whole, and emptied after.
  file->can_read = kind == OpenFileKind::kHandle;
  const HostOpenMode mode =
      file->can_read ? HostOpenMode::kCreateReadWrite : HostOpenMode::kCreateTruncate;
  ++writes_;  // an old file is emptied
  int error = openTarget(t, mode, *file);
  if (!t.entry) paths_.forget();
  if (error == 0 && file->can_read) error = file->file->truncate(0);
  if (error != 0) return {0, dos_error::fromHost(error, dos_error::kPathNotFound)};
  return {addFile(std::move(file)), dos_error::kNone};
}

DosResult<int> Dos::openText(std::string_view name) {
  if (freeHandle() < 0) return {0, dos_error::kTooManyOpenFiles};
  DosResult<Target> target = locate(name, false);
  if (!target.ok()) return {0, target.error};
  const Target& t = target.value;
  if (!t.entry) return {0, dos_error::kFileNotFound};
  if (t.entry->isFolder()) return {0, dos_error::kAccessDenied};
  auto file = std::make_unique<OpenFile>();
  file->kind = OpenFileKind::kTextIn;
  file->can_read = true;
  if (int error = openTarget(t, HostOpenMode::kRead, *file); error != 0) {
    return {0, dos_error::fromHost(error)};
  }
  return {addFile(std::move(file)), dos_error::kNone};
}

int Dos::writeLine(int handle, std::string_view line) {
  OpenFile* file = fileOf(handle);
  if (file == nullptr || file->kind != OpenFileKind::kTextOut) return dos_error::kInvalidHandle;
  ++writes_;
  std::string bytes(line);
  bytes += "\r\n";
  int error =
      writeCarefully(*file->file, file->position,
                     std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), ' ');
  if (error != 0) return dos_error::fromHost(error);
  file->position += bytes.size();
  return dos_error::kNone;
}

DosResult<std::string> Dos::readLine(int handle) {
  OpenFile* file = fileOf(handle);
  if (file == nullptr || file->kind != OpenFileKind::kTextIn) {
    return {{}, dos_error::kInvalidHandle};
  }
  if (file->reader.atEnd(*file->file)) return {{}, dos_error::kReadPastEnd};
  std::string line;
  if (int error = file->reader.readLine(*file->file, line); error != 0) {
    return {{}, dos_error::fromHost(error)};
  }
  return {std::move(line), dos_error::kNone};
}

bool Dos::atEnd(int handle) {
  OpenFile* file = fileOf(handle);
  if (file == nullptr || file->kind != OpenFileKind::kTextIn) return true;
  return file->reader.atEnd(*file->file);
}

}  // namespace zelvoria
