#include "platform/dos/dos_paths.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_name.h"

namespace zelvoria {
namespace {

bool isSeparator(char c) {
  return c == '\\' || c == '/';
}

std::vector<std::string_view> components(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isSeparator(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !isSeparator(text[i])) ++i;
    if (i > start) parts.push_back(text.substr(start, i - start));
  }
  return parts;
}

int64_t hostNowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

DosPaths::DosPaths(HostFileSystem& host, const std::filesystem::path& drive_c) : host_(host) {
  // A missing drive folder keeps its absolute name; every look-up then
  // fails with "path not found". No folder at all must not turn into the
  // process's working folder, so it stays empty and nothing is found.
  if (drive_c.empty()) return;
  if (host_.canonical(drive_c, root_) != 0) {
    std::error_code ignored;
    root_ = std::filesystem::absolute(drive_c, ignored);
  }
}

DosResult<DosName> DosPaths::parse(std::string_view path, const DosFolder& current,
                                   bool wildcards) const {
  if (path.size() >= 2 && path[1] == ':') {
    char drive = path[0];
    if (drive == 'c' || drive == 'C') {
      path.remove_prefix(2);
    } else if (drive == 'a' || drive == 'A' || drive == 'b' || drive == 'B') {
      return {{}, dos_error::kDriveNotReady};
    } else {
      return {{}, dos_error::kInvalidDrive};
    }
  }
  DosName out;
  if (path.empty() || !isSeparator(path.front())) out.folder = current;
  std::vector<std::string_view> parts = components(path);
  bool ends_in_folder = path.empty() || isSeparator(path.back());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string_view part = parts[i];
    bool last = i + 1 == parts.size() && !ends_in_folder;
    if (part == ".") continue;
    if (part == "..") {
      if (!out.folder.empty()) out.folder.pop_back();
      continue;
    }
    std::optional<std::string> name = cutDosName(part, last && wildcards);
    // A bad last name still gives its folder, which a search checks first.
    if (!name && last) return {std::move(out), dos_error::kFileNotFound};
    if (!name) return {{}, dos_error::kPathNotFound};
    if (last) {
      out.name = std::move(*name);
    } else {
      out.folder.push_back(std::move(*name));
    }
  }
  return {std::move(out), dos_error::kNone};
}

DosResult<std::filesystem::path> DosPaths::hostFolder(const DosFolder& folder) const {
  std::filesystem::path here = root_;
  for (const std::string& component : folder) {
    DosResult<std::optional<DosEntry>> entry = find(here, component);
    if (!entry.ok()) return {{}, entry.error};
    if (!entry.value || !entry.value->isFolder()) return {{}, dos_error::kPathNotFound};
    here = entry.value->target;
  }
  // A folder below the root was just seen to be one; the root itself is
  // looked at here.
  if (!folder.empty()) return {here, dos_error::kNone};
  HostEntry status;
  if (int error = host_.status(here, false, status); error != 0) {
    return {{}, dos_error::fromHost(error, dos_error::kPathNotFound)};
  }
  if (status.kind != HostEntryKind::kDirectory) return {{}, dos_error::kPathNotFound};
  return {here, dos_error::kNone};
}

DosResult<DosPaths::Candidates> DosPaths::candidates(
    const std::filesystem::path& host_folder) const {
  HostEntry folder;
  if (int error = host_.status(host_folder, false, folder); error != 0) {
    return {{}, dos_error::fromHost(error, dos_error::kPathNotFound)};
  }
  const int64_t now_ns = hostNowNs();
  auto known = names_.find(host_folder);
  if (known != names_.end() && known->second.modified_ns == folder.modified_ns) {
    const KnownNames& names = known->second;
    const bool settled = names.read_ns - names.modified_ns > kCoarseTimeNs;
    const bool fresh = now_ns >= names.read_ns && now_ns - names.read_ns < kFreshNs;
    if (settled || fresh) return {names.names, dos_error::kNone};
  }
  return read(host_folder, folder.modified_ns, now_ns);
}

DosResult<DosPaths::Candidates> DosPaths::readCandidates(
    const std::filesystem::path& host_folder) const {
  HostEntry folder;
  if (int error = host_.status(host_folder, false, folder); error != 0) {
    return {{}, dos_error::fromHost(error, dos_error::kPathNotFound)};
  }
  return read(host_folder, folder.modified_ns, hostNowNs());
}

DosResult<DosPaths::Candidates> DosPaths::read(const std::filesystem::path& host_folder,
                                               int64_t modified_ns, int64_t read_ns) const {
  std::vector<HostEntry> host_entries;
  if (int error = host_.list(host_folder, host_entries); error != 0) {
    return {{}, dos_error::fromHost(error, dos_error::kPathNotFound)};
  }
  auto out = std::make_shared<std::vector<DosCandidate>>();
  for (HostEntry& host_entry : host_entries) {
    if (host_entry.kind == HostEntryKind::kOther) continue;  // devices, pipes, sockets
    std::optional<std::string> name = dosNameOfHost(host_entry.name);
    if (name) out->push_back({std::move(*name), std::move(host_entry.name)});
  }
  // In name order, keeping the first host spelling of each name.
  std::sort(out->begin(), out->end(), [](const DosCandidate& a, const DosCandidate& b) {
    return a.name != b.name ? a.name < b.name : a.host_name < b.host_name;
  });
  out->erase(
      std::unique(out->begin(), out->end(),
                  [](const DosCandidate& a, const DosCandidate& b) { return a.name == b.name; }),
      out->end());
  if (names_.size() >= kKnownFolders) names_.clear();
  names_[host_folder] = {modified_ns, read_ns, out};
  return {std::move(out), dos_error::kNone};
}

DosVisibility DosPaths::resolve(const std::filesystem::path& host_folder,
                                const DosCandidate& candidate, DosEntry& entry) const {
  HostEntry what;
  if (host_.status(host_folder / candidate.host_name, false, what) != 0) {
    entry = DosEntry();
    return DosVisibility::kInvisible;  // gone
  }
  return resolveSeen(host_folder, candidate, what, entry);
}

DosVisibility DosPaths::resolveSeen(const std::filesystem::path& host_folder,
                                    const DosCandidate& candidate, HostEntry what,
                                    DosEntry& entry) const {
  entry = DosEntry();
  entry.name = candidate.name;
  entry.link = host_folder / candidate.host_name;
  entry.target = entry.link;
  if (what.kind == HostEntryKind::kSymlink) {
    entry.is_link = true;
    // A link that leads nowhere answers as one that leads out of the drive,
    // so that no answer tells whether a path outside exists.
    if (host_.canonical(entry.link, entry.target) != 0) return DosVisibility::kRefused;
    if (!inside(entry.target)) return DosVisibility::kRefused;
    if (host_.status(entry.target, false, what) != 0) return DosVisibility::kInvisible;
  }
  if (what.kind == HostEntryKind::kDirectory) {
    entry.attributes = kAttrDirectory;
  } else if (what.kind == HostEntryKind::kFile) {
    entry.attributes = kAttrArchive;
    if (!what.writable) entry.attributes |= kAttrReadOnly;
    entry.size_bytes = what.size_bytes;
  } else {
    return DosVisibility::kInvisible;
  }
  entry.attributes |= what.dos_attributes & (kAttrHidden | kAttrSystem);
  entry.modified_time = what.modified_time;
  return DosVisibility::kVisible;
}

DosResult<std::vector<DosEntry>> DosPaths::list(const std::filesystem::path& host_folder) const {
  DosResult<Candidates> found = candidates(host_folder);
  if (!found.ok()) return {{}, found.error};
  std::vector<DosEntry> entries;
  for (const DosCandidate& candidate : *found.value) {
    DosEntry entry;
    if (resolve(host_folder, candidate, entry) == DosVisibility::kVisible) {
      entries.push_back(std::move(entry));
    }
  }
  return {std::move(entries), dos_error::kNone};
}

DosResult<std::optional<DosEntry>> DosPaths::find(const std::filesystem::path& host_folder,
                                                  std::string_view name) const {
  // Of the host spellings of a name, its upper-case one sorts first, so when
  // it is there (and a file, folder or link) it is the one DOS sees: one
  // look at it answers, without the folder's names, which a folder changed
  // just now would have to be read again for.
  const DosCandidate exact{std::string(name), std::string(name)};
  HostEntry seen;
  if (dosNameOfHost(name) == exact.name &&
      host_.status(host_folder / exact.host_name, false, seen) == 0 &&
      seen.kind != HostEntryKind::kOther) {
    return answer(host_folder, exact, &seen);
  }
  DosResult<Candidates> found = candidates(host_folder);
  if (!found.ok()) return {{}, found.error};
  const std::vector<DosCandidate>& names = *found.value;
  auto it = std::lower_bound(
      names.begin(), names.end(), name,
      [](const DosCandidate& candidate, std::string_view n) { return candidate.name < n; });
  if (it == names.end() || it->name != name) return {std::nullopt, dos_error::kNone};
  return answer(host_folder, *it, nullptr);
}

DosResult<std::optional<DosEntry>> DosPaths::answer(const std::filesystem::path& host_folder,
                                                    const DosCandidate& candidate,
                                                    const HostEntry* seen) const {
  DosEntry entry;
  const DosVisibility visibility = seen != nullptr
                                       ? resolveSeen(host_folder, candidate, *seen, entry)
                                       : resolve(host_folder, candidate, entry);
  switch (visibility) {
    case DosVisibility::kVisible:
      return {std::move(entry), dos_error::kNone};
    case DosVisibility::kRefused:
      return {std::nullopt, dos_error::kPathNotFound};
    case DosVisibility::kInvisible:
      break;
  }
  return {std::nullopt, dos_error::kNone};
}

bool DosPaths::inside(const std::filesystem::path& path) const {
  std::filesystem::path relative = path.lexically_relative(root_);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace zelvoria
