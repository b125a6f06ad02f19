// Drive C:, its current folder and the table of open files.
#include "platform/dos/dos.h"

#include <algorithm>
#include <cerrno>

#include "platform/dos/dos_name.h"
#include "platform/dos/dos_target.h"
#include "platform/dos/open_file.h"
#include "platform/dos/whole_file_write.h"

namespace zelvoria {
namespace {

std::string joined(const DosFolder& folder) {
  std::string text;
  for (const std::string& component : folder) {
    if (!text.empty()) text += '\\';
    text += component;
  }
  return text;
}

}  // namespace

Dos::Dos(std::filesystem::path drive_c, std::string start_dir)
    : Dos(drive_c, std::move(start_dir), makePosixFileSystem(drive_c)) {}

Dos::Dos(std::filesystem::path drive_c, std::string start_dir, std::unique_ptr<HostFileSystem> host)
    : host_(std::move(host)), paths_(*host_, drive_c) {
  if (changeDir(start_dir) != dos_error::kNone) current_.clear();
}

Dos::~Dos() = default;

std::string Dos::currentDir() const {
  return joined(current_);
}

int Dos::changeDir(std::string_view path) {
  if (path.empty()) return dos_error::kPathNotFound;
  DosResult<DosName> parsed = paths_.parse(path, current_, false);
  if (!parsed.ok()) return creationError(parsed.error);
  DosFolder folder = std::move(parsed.value.folder);
  if (!parsed.value.name.empty()) folder.push_back(std::move(parsed.value.name));
  DosResult<std::filesystem::path> host_folder = paths_.hostFolder(folder);
  if (!host_folder.ok()) return host_folder.error;
  if (joined(folder).size() > kMaxFolderText) return dos_error::kPathNotFound;
  current_ = std::move(folder);
  return dos_error::kNone;
}

int Dos::makeDir(std::string_view path) {
  DosResult<Target> target = locate(path, false);
  if (!target.ok()) return creationError(target.error);
  const Target& t = target.value;
  if (t.name.name.empty()) return dos_error::kPathNotFound;
  if (t.entry) return dos_error::kAccessDenied;
  DosFolder folder = t.name.folder;
  folder.push_back(t.name.name);
  if (joined(folder).size() > kMaxFolderText) return dos_error::kPathNotFound;
  int error = host_->makeFolder(t.host_folder / t.name.name);
  paths_.forget();
  return dos_error::fromHost(error, dos_error::kPathNotFound);
}

int Dos::removeDir(std::string_view path) {
  DosResult<Target> target = locate(path, false);
  if (!target.ok()) return creationError(target.error);
  const Target& t = target.value;
  if (t.name.name.empty() || !t.entry || !t.entry->isFolder()) return dos_error::kPathNotFound;
  DosFolder folder = t.name.folder;
  folder.push_back(t.name.name);
  if (isCurrentOrAbove(folder)) return dos_error::kRemoveCurrentDirectory;
  if (t.entry->is_link) return dos_error::kAccessDenied;
  int error = host_->removeFolder(t.entry->link);
  paths_.forget();
  return dos_error::fromHost(error, dos_error::kPathNotFound);
}

bool Dos::isCurrentOrAbove(const DosFolder& folder) const {
  return folder.size() <= current_.size() &&
         std::equal(folder.begin(), folder.end(), current_.begin());
}

DosResult<Dos::Target> Dos::locate(std::string_view name, bool wildcards) const {
  DosResult<DosName> parsed = paths_.parse(name, current_, wildcards);
  if (!parsed.ok()) return {{}, parsed.error};
  Target target;
  target.name = std::move(parsed.value);
  DosResult<std::filesystem::path> host_folder = paths_.hostFolder(target.name.folder);
  if (!host_folder.ok()) return {{}, host_folder.error};
  target.host_folder = std::move(host_folder.value);
  if (!target.name.name.empty() && !hasWildcards(target.name.name)) {
    DosResult<std::optional<DosEntry>> entry = paths_.find(target.host_folder, target.name.name);
    if (!entry.ok()) return {{}, entry.error};
    target.entry = std::move(entry.value);
  }
  return {std::move(target), dos_error::kNone};
}

int Dos::freeHandle() const {
  for (int handle = kFirstHandle; handle < kHandleCount; ++handle) {
    if (!files_[static_cast<std::size_t>(handle)]) return handle;
  }
  return -1;
}

int Dos::addFile(std::unique_ptr<OpenFile> file) {
  int handle = freeHandle();
  if (handle >= 0) files_[static_cast<std::size_t>(handle)] = std::move(file);
  return handle;
}

OpenFile* Dos::fileOf(int handle) {
  if (handle < kFirstHandle || handle >= kHandleCount) return nullptr;
  return files_[static_cast<std::size_t>(handle)].get();
}

int Dos::close(int handle) {
  if (fileOf(handle) == nullptr) return dos_error::kInvalidHandle;
  files_[static_cast<std::size_t>(handle)].reset();
  return dos_error::kNone;
}

void Dos::closeAll() {
  for (std::unique_ptr<OpenFile>& file : files_) file.reset();
}

}  // namespace zelvoria

namespace zelvoria {

int Dos::openTarget(const Target& target, HostOpenMode mode, OpenFile& file) {
  file.host_path = target.entry ? target.entry->target : target.host_folder / target.name.name;
  // How to open it again: never creating or emptying it a second time.
  file.host_mode = mode == HostOpenMode::kCreateReadWrite  ? HostOpenMode::kReadWrite
                   : mode == HostOpenMode::kCreateTruncate ? HostOpenMode::kWrite
                                                           : mode;
  return host_->open(file.host_path, mode, file.file);
}

int Dos::writeWhole(OpenFile& file, uint64_t offset, std::span<const uint8_t> bytes,
                    uint8_t gap_fill) {
  ++writes_;
  const HostFile* before = file.file.get();
  const int error = writeWholeFile(*host_, file.host_path, file.file, offset, bytes, gap_fill);
  if (file.file.get() == before) return error;  // written in place, or not at all
  reopenOthers(file.host_path, &file);
  return error;
}

void Dos::reopenOthers(const std::filesystem::path& host_path, const OpenFile* written) {
  ++writes_;
  paths_.forget();
  for (std::unique_ptr<OpenFile>& other : files_) {
    if (!other || other.get() == written || other->host_path != host_path) continue;
    std::unique_ptr<HostFile> reopened;
    if (host_->open(other->host_path, other->host_mode, reopened) == 0) {
      other->file = std::move(reopened);
    }
  }
}

}  // namespace zelvoria
