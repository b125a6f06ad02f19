// DOS path names on drive C:, which is a host folder. Every service that
// takes a file or folder name goes through here, so no name, "..", or
// symbolic link can reach outside that folder, and host entries whose names
// are not 8.3 names stay invisible.
//
// Names: an optional drive letter and colon; "\" or "/" between components;
// runs of separators count as one (so "C:\\Soundnf.kvt" is in the root);
// relative to the current folder unless a separator leads; "." stays, ".."
// goes up and stays at the root when already there; components are cut to
// 8.3 and compared without regard to case.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_result.h"
#include "platform/dos/host_file_system.h"

namespace zelvoria {

using DosFolder = std::vector<std::string>;  // upper-case components from the root

// DOS attribute bits.
inline constexpr uint8_t kAttrReadOnly = 0x01;
inline constexpr uint8_t kAttrHidden = 0x02;
inline constexpr uint8_t kAttrSystem = 0x04;
inline constexpr uint8_t kAttrVolumeLabel = 0x08;
inline constexpr uint8_t kAttrDirectory = 0x10;
inline constexpr uint8_t kAttrArchive = 0x20;

// A name split into the folder it lies in and its last component.
struct DosName {
  DosFolder folder;
  std::string name;  // cut to 8.3, upper case; empty when the path names a folder
};

// A visible entry of a folder.
struct DosEntry {
  std::string name;              // NAME.EXT, upper case
  std::filesystem::path link;    // the host entry itself (a link is not followed)
  std::filesystem::path target;  // what it is, without links: open this
  uint8_t attributes = 0;        // DOS attribute byte
  uint64_t size_bytes = 0;
  int64_t modified_time = 0;
  bool is_link = false;
  bool isFolder() const { return (attributes & kAttrDirectory) != 0; }
};

// A host entry with an 8.3 name, before what it is has been looked at.
struct DosCandidate {
  std::string name;       // NAME.EXT, upper case
  std::string host_name;  // as the host spells it
};

enum class DosVisibility : uint8_t {
  kVisible,
  kInvisible,  // gone, a device or pipe
  kRefused,    // a link that leads out of the drive, or nowhere
};

class DosPaths {
 public:
  DosPaths(HostFileSystem& host, const std::filesystem::path& drive_c);

  // Splits `path`, taken relative to `current`. Errors: 21 for drives A:
  // and B: (no diskette), 15 for other drives, 3 for a bad or wildcard
  // folder component, 2 for a last component DOS would refuse (or one with
  // wildcards when `wildcards` is false); with error 2 the folder is
  // still filled in.
  DosResult<DosName> parse(std::string_view path, const DosFolder& current, bool wildcards) const;

  // The host folder behind `folder`; 3 when a component is missing.
  DosResult<std::filesystem::path> hostFolder(const DosFolder& folder) const;

  // The 8.3 names of a host folder in name order, from the folder alone
  // (cheap: every name looked up calls it). When two host names differ only
  // in case the first in byte order is the one DOS sees.
  using Candidates = std::shared_ptr<const std::vector<DosCandidate>>;
  DosResult<Candidates> candidates(const std::filesystem::path& host_folder) const;
  // The same, read from the host now (a search begins with this).
  DosResult<Candidates> readCandidates(const std::filesystem::path& host_folder) const;
  // The drives changed a folder: names seen before must be read again. (A
  // change on the host shows through the folder's time of change.)
  void forget() {
    names_.clear();
    ++changes_;
  }
  // How often the drives changed a folder so far.
  uint64_t changes() const { return changes_; }
  // Looks at what a candidate is and fills `entry` when it is visible.
  DosVisibility resolve(const std::filesystem::path& host_folder, const DosCandidate& candidate,
                        DosEntry& entry) const;

  // The visible entries of a host folder in name order.
  DosResult<std::vector<DosEntry>> list(const std::filesystem::path& host_folder) const;

  // The entry called `name` (an upper-case 8.3 name) in a host folder; 3
  // when that name is a symbolic link leading out of the drive.
  DosResult<std::optional<DosEntry>> find(const std::filesystem::path& host_folder,
                                          std::string_view name) const;

  const std::filesystem::path& root() const { return root_; }

 private:
  bool inside(const std::filesystem::path& path) const;
  // resolve() with the candidate's host entry already looked at.
  DosVisibility resolveSeen(const std::filesystem::path& host_folder, const DosCandidate& candidate,
                            HostEntry what, DosEntry& entry) const;
  // find()'s answer for the candidate of its name (`seen`: its host entry
  // when already looked at).
  DosResult<std::optional<DosEntry>> answer(const std::filesystem::path& host_folder,
                                            const DosCandidate& candidate,
                                            const HostEntry* seen) const;
  DosResult<Candidates> read(const std::filesystem::path& host_folder, int64_t modified_ns,
                             int64_t read_ns) const;

  struct KnownNames {
    int64_t modified_ns = 0;  // the folder's time of change when it was read
    int64_t read_ns = 0;      // host time of the reading
    Candidates names;
  };
  static constexpr std::size_t kKnownFolders = 32;
  // Folder times are coarse (a clock tick, two seconds on FAT media): names
  // read this soon after a change may miss a second change in the same
  // tick, so they are read again until the change is older; not at every
  // look-up, though, but once they are kFreshNs old, so that a folder
  // changed just now costs a reading every kFreshNs rather than one per
  // name looked up.
  static constexpr int64_t kCoarseTimeNs = 2'000'000'000;
  static constexpr int64_t kFreshNs = 50'000'000;

  HostFileSystem& host_;
  std::filesystem::path root_;
  // What a folder held when last read: a search asks again for every entry.
  mutable std::map<std::filesystem::path, KnownNames> names_;
  uint64_t changes_ = 0;
};

}  // namespace zelvoria
