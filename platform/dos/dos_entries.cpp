// Deleting and renaming directory entries.
#include "platform/dos/dos.h"
#include "platform/dos/dos_name.h"
#include "platform/dos/dos_target.h"
#include "platform/dos/open_file.h"

namespace zelvoria {
namespace {

constexpr uint8_t kNotDeleted = kAttrHidden | kAttrSystem | kAttrDirectory;

}  // namespace

int Dos::remove(std::string_view name) {
  DosResult<Target> target = locate(name, true);
  if (!target.ok()) return target.error;
  const Target& t = target.value;
  if (t.name.name.empty()) return dos_error::kFileNotFound;

  std::vector<DosEntry> doomed;
  if (!hasWildcards(t.name.name)) {
    if (!t.entry || (t.entry->attributes & (kAttrHidden | kAttrSystem)) != 0) {
      return dos_error::kFileNotFound;
    }
    if ((t.entry->attributes & (kAttrDirectory | kAttrReadOnly)) != 0) {
      return dos_error::kAccessDenied;
    }
    doomed.push_back(*t.entry);
  } else {
    DosResult<std::vector<DosEntry>> entries = paths_.list(t.host_folder);
    if (!entries.ok()) return entries.error;
    FcbName pattern = fcbName(t.name.name);
    for (DosEntry& entry : entries.value) {
      if ((entry.attributes & kNotDeleted) == 0 && fcbMatches(pattern, fcbName(entry.name))) {
        doomed.push_back(std::move(entry));
      }
    }
    if (doomed.empty()) return dos_error::kFileNotFound;
  }
  // Every file that can go goes; the first refusal is what the caller hears.
  int result = dos_error::kNone;
  for (const DosEntry& entry : doomed) {
    int error = (entry.attributes & kAttrReadOnly) != 0
                    ? dos_error::kAccessDenied
                    : dos_error::fromHost(host_->removeFile(entry.link));
    if (result == dos_error::kNone) result = error;
  }
  paths_.forget();
  return result;
}

int Dos::rename(std::string_view from, std::string_view to) {
  DosResult<Target> source = locate(from, false);
  if (!source.ok()) return source.error;
  const Target& s = source.value;
  if (s.name.name.empty() || !s.entry) return dos_error::kFileNotFound;
  DosResult<Target> destination = locate(to, false);
  if (!destination.ok()) return creationError(destination.error);
  const Target& d = destination.value;
  if (d.name.name.empty()) return dos_error::kPathNotFound;
  if (d.entry) return dos_error::kAccessDenied;
  if (s.entry->isFolder()) {
    // A folder keeps its place, and the current folder keeps its name.
    DosFolder folder = s.name.folder;
    folder.push_back(s.name.name);
    if (d.name.folder != s.name.folder || isCurrentOrAbove(folder)) {
      return dos_error::kAccessDenied;
    }
  }
  const std::filesystem::path new_path = d.host_folder / d.name.name;
  int error = host_->rename(s.entry->link, new_path);
  paths_.forget();
  if (error == 0) {
    // A file renamed while open is written whole under its new name.
    for (std::unique_ptr<OpenFile>& file : files_) {
      if (file && file->host_path == s.entry->link) file->host_path = new_path;
    }
    // Kept across a power cut once the folders are on the disk.
    error = host_->syncFolder(d.host_folder);
    if (error == 0 && s.entry->link.parent_path() != d.host_folder) {
      error = host_->syncFolder(s.entry->link.parent_path());
    }
  }
  return dos_error::fromHost(error);
}

}  // namespace zelvoria
