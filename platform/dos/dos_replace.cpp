// A file given new contents in one step, for programs that save a whole
// document (the text editor).
#include "platform/dos/dos.h"
#include "platform/dos/dos_target.h"
#include "platform/dos/open_file.h"
#include "platform/dos/whole_file_write.h"

namespace zelvoria {

int Dos::replaceWhole(std::string_view name, std::span<const uint8_t> bytes) {
  DosResult<Target> target = locate(name, false);
  if (!target.ok()) return creationError(target.error);
  const Target& t = target.value;
  if (t.name.name.empty()) return dos_error::kPathNotFound;
  if (t.entry && (t.entry->isFolder() || (t.entry->attributes & kAttrReadOnly) != 0)) {
    return dos_error::kAccessDenied;
  }
  const std::filesystem::path path = t.entry ? t.entry->target : t.host_folder / t.name.name;
  // The same name the drive's own whole-file writes use: its leading dot
  // makes it no 8.3 name, so no DOS search lists it and no program can make
  // or remove it; what a stop left there before is the drive's own.
  const std::filesystem::path beside = besideFileOf(path);
  host_->removeFile(beside);
  ++writes_;
  std::unique_ptr<HostFile> fresh;
  int error = host_->open(beside, HostOpenMode::kCreateTruncate, fresh);
  std::size_t done = 0;
  if (error == 0) error = fresh->write(0, bytes, done);
  fresh.reset();
  if (error == 0) error = host_->replaceFile(beside, path);
  if (error != 0) {
    host_->removeFile(beside);
    paths_.forget();
    return dos_error::fromHost(error, dos_error::kPathNotFound);
  }
  reopenOthers(path, nullptr);
  return dos_error::kNone;
}

}  // namespace zelvoria
