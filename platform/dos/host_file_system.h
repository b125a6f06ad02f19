// The host's files as the drives see them. Every call gives 0 or the host's
// errno value and never throws, so a failing disk reaches the program as a
// DOS error number. Tests put a layer of their own in between to make the
// host fail on purpose (full disk, read-only medium, missing device).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zelvoria {

enum class HostEntryKind : uint8_t { kFile, kDirectory, kSymlink, kOther };

struct HostEntry {
  std::string name;  // the last component, as the host spells it
  HostEntryKind kind = HostEntryKind::kOther;
  uint64_t size_bytes = 0;
  int64_t modified_time = 0;   // seconds since 1970, host time
  int64_t modified_ns = 0;     // the same in nanoseconds, to notice that a folder changed
  bool writable = true;        // the owner may write (the mode bits, not access())
  uint8_t dos_attributes = 0;  // hidden (2) and system (4) where the host keeps them
};

// How a file is opened. Nothing follows a symbolic link at the last step.
enum class HostOpenMode : uint8_t {
  kRead,             // an existing file, reading
  kWrite,            // an existing file, writing
  kReadWrite,        // an existing file, both
  kCreateReadWrite,  // both; created empty when missing, kept when present
  kCreateTruncate,   // writing; created when missing, emptied when present
};

class HostFile {
 public:
  virtual ~HostFile() = default;
  // Reads up to out.size() bytes at `offset`; `done` is how many arrived
  // (fewer only at the end of the file).
  virtual int read(uint64_t offset, std::span<uint8_t> out, std::size_t& done) = 0;
  // Writes all of `bytes` at `offset`; on failure `done` says how many bytes
  // were written before it.
  virtual int write(uint64_t offset, std::span<const uint8_t> bytes, std::size_t& done) = 0;
  virtual int size(uint64_t& size_bytes) = 0;
  virtual int truncate(uint64_t size_bytes) = 0;
  // Puts what was written on the disk itself, so that it survives a power
  // cut once this returns 0.
  virtual int sync() = 0;
};

class HostFileSystem {
 public:
  virtual ~HostFileSystem() = default;
  // Every entry of a folder except "." and "..": names and kinds only (a
  // link is a link), as far as the folder itself tells them; sizes, times
  // and permissions come from status().
  virtual int list(const std::filesystem::path& folder, std::vector<HostEntry>& entries) = 0;
  // One entry; `follow` chooses between the link and what it points at.
  virtual int status(const std::filesystem::path& path, bool follow, HostEntry& entry) = 0;
  // The absolute path without symbolic links, "." or "..".
  virtual int canonical(const std::filesystem::path& path, std::filesystem::path& out) = 0;
  virtual int open(const std::filesystem::path& path, HostOpenMode mode,
                   std::unique_ptr<HostFile>& file) = 0;
  virtual int removeFile(const std::filesystem::path& path) = 0;
  virtual int makeFolder(const std::filesystem::path& path) = 0;
  virtual int removeFolder(const std::filesystem::path& path) = 0;
  // Never over an existing entry (EEXIST), as DOS renames.
  virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Puts the file `from` in the place of the file `to` in one step: `to`
  // names either its old file or the new one, never neither.
  virtual int replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Puts the folder's entries (a rename, a new file) on the disk itself.
  virtual int syncFolder(const std::filesystem::path& folder) = 0;
};

// How the real host file system walks a path and renames.
enum class HostPathWalk : uint8_t {
  // openat2 confined to the folder and renameat2 without replacing, where
  // the kernel has them, else what kComponents does
  kBest,
  // one openat per component, refusing links and ".."; a rename looks
  // first, then renames: the calls a host without Linux's own (the
  // browser's) has, which tests force with this on Linux
  kComponents,
};

// The real host file system, confined to `root`: it holds a handle on that
// folder, takes only absolute paths that lie under it, and resolves each one
// from the handle with no symbolic link followed anywhere on the way. A
// folder swapped for a link between a look-up and the operation that
// follows therefore makes the operation fail instead of reaching outside.
// (canonical() alone reads the host's own view, to tell what a link inside
// the root points at; callers then use the link-free path it gives.)
std::unique_ptr<HostFileSystem> makePosixFileSystem(const std::filesystem::path& root,
                                                    HostPathWalk walk = HostPathWalk::kBest);
// The same confined to "/": every path is walked without following links.
std::unique_ptr<HostFileSystem> makePosixFileSystem();

}  // namespace zelvoria
