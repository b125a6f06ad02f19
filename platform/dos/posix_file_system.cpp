// The host file system through POSIX calls, every path walked from a handle
// on the root folder.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#endif

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos/host_file_system.h"

namespace zelvoria {
namespace {

HostEntryKind kindOf(mode_t mode) {
  if (S_ISREG(mode)) return HostEntryKind::kFile;
  if (S_ISDIR(mode)) return HostEntryKind::kDirectory;
  if (S_ISLNK(mode)) return HostEntryKind::kSymlink;
  return HostEntryKind::kOther;
}

HostEntryKind kindOfType(unsigned char type) {
  switch (type) {
    case DT_REG:
      return HostEntryKind::kFile;
    case DT_DIR:
      return HostEntryKind::kDirectory;
    case DT_LNK:
      return HostEntryKind::kSymlink;
    default:
      return HostEntryKind::kOther;
  }
}

// A file system that keeps nothing to flush (a pipe, some virtual ones)
// says EINVAL: there is nothing more to wait for.
int syncError(int error) {
  return error == EINVAL || error == EROFS ? 0 : error;
}

void fillEntry(const struct stat& st, HostEntry& entry) {
  entry.kind = kindOf(st.st_mode);
  entry.size_bytes = static_cast<uint64_t>(st.st_size);
  entry.modified_time = static_cast<int64_t>(st.st_mtim.tv_sec);
  entry.modified_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  entry.writable = (st.st_mode & S_IWUSR) != 0;
  entry.dos_attributes = 0;
}

class PosixFile final : public HostFile {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override { ::close(fd_); }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  int read(uint64_t offset, std::span<uint8_t> out, std::size_t& done) override {
    done = 0;
    while (done < out.size()) {
      ssize_t n =
          ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    return 0;
  }

  int write(uint64_t offset, std::span<const uint8_t> bytes, std::size_t& done) override {
    done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                           static_cast<off_t>(offset + done));
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (n == 0) return EIO;
      done += static_cast<std::size_t>(n);
    }
    return 0;
  }

  int size(uint64_t& size_bytes) override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return errno;
    size_bytes = static_cast<uint64_t>(st.st_size);
    return 0;
  }

  int truncate(uint64_t size_bytes) override {
    return ::ftruncate(fd_, static_cast<off_t>(size_bytes)) == 0 ? 0 : errno;
  }

  int sync() override { return ::fdatasync(fd_) == 0 ? 0 : syncError(errno); }

 private:
  int fd_ = -1;
};

// A file descriptor closed when it goes out of scope.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
};

// A path under the root, split for the *at() calls: the folder it lies in,
// open (or the root's own handle, borrowed), and its last component (empty
// for the root itself).
struct Place {
  std::shared_ptr<const Fd> held;  // keeps `folder` open
  int folder = -1;
  std::string leaf;
};

// True when `relative` is "a/b/c": no empty, "." or ".." component.
bool isPlainRelative(std::string_view relative) {
  if (relative.empty()) return false;
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    const std::string_view part = relative.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

class PosixFileSystem final : public HostFileSystem {
 public:
  PosixFileSystem(const std::filesystem::path& root, HostPathWalk walk)
      : use_openat2_(walk == HostPathWalk::kBest), use_renameat2_(walk == HostPathWalk::kBest) {
    root_fd_ = Fd(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (root_fd_.get() < 0) {
      root_error_ = errno;
      return;
    }
    // The root's own name without links, so that callers' canonical paths
    // are recognised as lying under it (the plain absolute name where the
    // host cannot tell, as the drive itself then uses).
    char* resolved = ::realpath(root.c_str(), nullptr);
    if (resolved == nullptr) {
      std::error_code ignored;
      root_ = std::filesystem::absolute(root, ignored).lexically_normal();
      return;
    }
    root_ = resolved;
    std::free(resolved);
  }

  int list(const std::filesystem::path& folder, std::vector<HostEntry>& entries) override {
    entries.clear();
    Fd fd;
    if (int error = openBeneath(folder, O_RDONLY | O_DIRECTORY, fd); error != 0) return error;
    DIR* dir = ::fdopendir(fd.get());
    if (dir == nullptr) return errno;
    int dir_fd = fd.release();  // closedir closes it
    int error = 0;
    for (;;) {
      errno = 0;
      const dirent* d = ::readdir(dir);
      if (d == nullptr) {
        error = errno;
        break;
      }
      std::string name = d->d_name;
      if (name == "." || name == "..") continue;
      HostEntry entry;
      entry.name = std::move(name);
      entry.kind = kindOfType(d->d_type);
      if (d->d_type == DT_UNKNOWN) {
        struct stat st {};
        if (::fstatat(dir_fd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone
        entry.kind = kindOf(st.st_mode);
      }
      entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    return error;
  }

  int status(const std::filesystem::path& path, bool follow, HostEntry& entry) override {
    Place place;
    if (int error = placeOf(path, place); error != 0) return error;
    struct stat st {};
    int rc = place.leaf.empty() ? ::fstat(place.folder, &st)
                                : ::fstatat(place.folder, place.leaf.c_str(), &st,
                                            follow ? 0 : AT_SYMLINK_NOFOLLOW);
    if (rc != 0) return errno;
    entry.name = path.filename().string();
    fillEntry(st, entry);
    return 0;
  }

  int canonical(const std::filesystem::path& path, std::filesystem::path& out) override {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return errno;
    out = resolved;
    std::free(resolved);
    return 0;
  }

  int open(const std::filesystem::path& path, HostOpenMode mode,
           std::unique_ptr<HostFile>& file) override {
    // O_NONBLOCK: a pipe put in a file's place must not hang the machine.
    int flags = O_NONBLOCK;
    switch (mode) {
      case HostOpenMode::kRead:
        flags |= O_RDONLY;
        break;
      case HostOpenMode::kWrite:
        flags |= O_WRONLY;
        break;
      case HostOpenMode::kReadWrite:
        flags |= O_RDWR;
        break;
      case HostOpenMode::kCreateReadWrite:
        flags |= O_RDWR | O_CREAT;
        break;
      case HostOpenMode::kCreateTruncate:
        flags |= O_WRONLY | O_CREAT | O_TRUNC;
        break;
    }
    Fd fd;
    if (int error = openBeneath(path, flags, fd); error != 0) return error;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : EACCES;
    file = std::make_unique<PosixFile>(fd.release());
    return 0;
  }

  int removeFile(const std::filesystem::path& path) override {
    Place place;
    if (int error = placeOfEntry(path, place); error != 0) return error;
    return ::unlinkat(place.folder, place.leaf.c_str(), 0) == 0 ? 0 : errno;
  }
  int makeFolder(const std::filesystem::path& path) override {
    Place place;
    if (int error = placeOfEntry(path, place); error != 0) return error;
    return ::mkdirat(place.folder, place.leaf.c_str(), 0777) == 0 ? 0 : errno;
  }
  int removeFolder(const std::filesystem::path& path) override {
    Place place;
    if (int error = placeOfEntry(path, place); error != 0) return error;
    return ::unlinkat(place.folder, place.leaf.c_str(), AT_REMOVEDIR) == 0 ? 0 : errno;
  }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    Place source, destination;
    if (int error = placeOfEntry(from, source); error != 0) return error;
    if (int error = placeOfEntry(to, destination); error != 0) return error;
#if defined(RENAME_NOREPLACE)
    // Never over an entry that appeared since the caller looked.
    if (use_renameat2_ && ::renameat2(source.folder, source.leaf.c_str(), destination.folder,
                                      destination.leaf.c_str(), RENAME_NOREPLACE) == 0) {
      return 0;
    }
    if (use_renameat2_ && errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // A file system (or C library) without RENAME_NOREPLACE: look, then rename.
    struct stat st {};
    if (::fstatat(destination.folder, destination.leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      return EEXIST;
    }
    return ::renameat(source.folder, source.leaf.c_str(), destination.folder,
                      destination.leaf.c_str()) == 0
               ? 0
               : errno;
  }
  int replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) override {
    Place source, destination;
    if (int error = placeOfEntry(from, source); error != 0) return error;
    if (int error = placeOfEntry(to, destination); error != 0) return error;
    return ::renameat(source.folder, source.leaf.c_str(), destination.folder,
                      destination.leaf.c_str()) == 0
               ? 0
               : errno;
  }
  int syncFolder(const std::filesystem::path& folder) override {
    Fd fd;
    if (int error = openBeneath(folder, O_RDONLY | O_DIRECTORY, fd); error != 0) return error;
    return ::fsync(fd.get()) == 0 ? 0 : syncError(errno);
  }

 private:
  // `path` relative to the root; EXDEV when it does not lie under it.
  int relativeOf(const std::filesystem::path& path, std::filesystem::path& relative) const {
    if (root_fd_.get() < 0) return root_error_;
    if (!path.is_absolute()) return EXDEV;
    // Most paths are the root's own name, "/" and plain components: cut
    // them without normalising the whole path.
    const std::string& text = path.native();
    const std::string& root = root_.native();
    const std::size_t cut = root.size() + (root.ends_with('/') ? 0 : 1);
    if (text.size() > cut && text.compare(0, root.size(), root) == 0 && text[cut - 1] == '/' &&
        isPlainRelative(std::string_view(text).substr(cut))) {
      relative = text.substr(cut);
      return 0;
    }
    relative = path.lexically_normal().lexically_relative(root_);
    if (!relative.empty() && relative.filename().empty()) relative = relative.parent_path();
    if (relative.empty()) return EXDEV;
    for (const std::filesystem::path& part : relative) {
      if (part == "..") return EXDEV;
    }
    return 0;
  }

  // Opens `path` with `flags`, no link followed at any step.
  int openBeneath(const std::filesystem::path& path, int flags, Fd& out) {
    std::filesystem::path relative;
    if (int error = relativeOf(path, relative); error != 0) return error;
    flags |= O_CLOEXEC | O_NOFOLLOW;
    if (use_openat2_) {
#if defined(SYS_openat2) && defined(RESOLVE_BENEATH)
      open_how how{};
      how.flags = static_cast<uint64_t>(flags);
      how.mode = (flags & O_CREAT) != 0 ? 0666 : 0;
      how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
      long fd = -1;
      // EAGAIN: a rename elsewhere on the host raced the walk; try again a few times.
      constexpr int kOpenat2Tries = 16;
      for (int tries = 0; tries < kOpenat2Tries; ++tries) {
        fd = ::syscall(SYS_openat2, root_fd_.get(), relative.c_str(), &how, sizeof how);
        if (fd >= 0 || (errno != EINTR && errno != EAGAIN)) break;
      }
      if (fd >= 0) {
        out = Fd(static_cast<int>(fd));
        return 0;
      }
      int error = errno;
      if (error != ENOSYS && error != EPERM) return error;
      // EPERM is the file's answer unless openat2 itself is forbidden here.
      if (error == EPERM && openat2Works()) return error;
#endif
      // An old kernel, a filter that refuses the call, or a C library without it.
      use_openat2_ = false;
    }
    Fd folder;
    if (int error = walkFolders(relative.parent_path(), folder); error != 0) return error;
    const std::string leaf = relative.filename().string();
    Fd fd(::openat(folder.get(), leaf.empty() ? "." : leaf.c_str(), flags, 0666));
    if (fd.get() < 0) return errno;
    // O_PATH with O_NOFOLLOW opens a link itself rather than failing.
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return errno;
    if (S_ISLNK(st.st_mode)) return ELOOP;
    out = std::move(fd);
    return 0;
  }

#if defined(SYS_openat2) && defined(RESOLVE_BENEATH)
  // True when openat2 itself is allowed (it gave EPERM for the file's sake).
  bool openat2Works() const {
    open_how how{};
    how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
    long fd = ::syscall(SYS_openat2, root_fd_.get(), ".", &how, sizeof how);
    if (fd < 0) return false;
    ::close(static_cast<int>(fd));
    return true;
  }

#endif

  // Opens the folder `relative` (empty for the root) one component at a
  // time, refusing links.
  int walkFolders(const std::filesystem::path& relative, Fd& out) const {
    Fd here(::openat(root_fd_.get(), ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (here.get() < 0) return errno;
    for (const std::filesystem::path& part : relative) {
      if (part == "." || part.empty()) continue;
      if (part == "..") return EXDEV;
      Fd next(::openat(here.get(), part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (next.get() < 0) return errno;
      // O_PATH with O_NOFOLLOW opens a link itself rather than failing.
      struct stat st {};
      if (::fstat(next.get(), &st) != 0) return errno;
      if (S_ISLNK(st.st_mode)) return ELOOP;
      if (!S_ISDIR(st.st_mode)) return ENOTDIR;
      here = std::move(next);
    }
    out = std::move(here);
    return 0;
  }

  // The open folder `path` lies in and its last component; for the root
  // itself the root and an empty leaf.
  int placeOf(const std::filesystem::path& path, Place& place) {
    std::filesystem::path relative;
    if (int error = relativeOf(path, relative); error != 0) return error;
    const std::filesystem::path parent = relative.parent_path();
    place.leaf = relative == "." ? std::string() : relative.filename().string();
    if (place.leaf.empty() || parent.empty()) {
      place.folder = root_fd_.get();
      return 0;
    }
    if (int error = heldFolder(parent.native(), place.held); error != 0) return error;
    place.folder = place.held->get();
    return 0;
  }

  // The folder `relative` ("A/B") open as a path handle, through the
  // folders held from earlier walks: each component, from the root down,
  // is looked at in its parent (one fstatat, no link followed), and a held
  // folder is used only while its name still leads to that very folder
  // (the same device and inode). Any other component, and a folder
  // renamed, removed or swapped for a link since, is walked to afresh.
  int heldFolder(const std::string& relative, std::shared_ptr<const Fd>& out) {
    if (!isPlainRelative(relative)) {
      auto fd = std::make_shared<Fd>();
      if (int error = openBeneath(root_ / relative, O_PATH | O_DIRECTORY, *fd); error != 0) {
        return error;
      }
      out = std::move(fd);
      return 0;
    }
    int parent = root_fd_.get();
    for (std::size_t start = 0;;) {
      const std::size_t end = std::min(relative.find('/', start), relative.size());
      const std::string prefix = relative.substr(0, end);
      const std::string name = relative.substr(start, end - start);
      auto held = std::find_if(held_.begin(), held_.end(),
                               [&](const HeldFolder& h) { return h.relative == prefix; });
      struct stat st {};
      const bool still =
          held != held_.end() && ::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISDIR(st.st_mode) && st.st_dev == held->device && st.st_ino == held->inode;
      if (held != held_.end()) {
        if (still)
          std::rotate(held, held + 1, held_.end());  // the last used comes last
        else
          held_.erase(held);
      }
      if (!still) {
        auto fd = std::make_shared<Fd>();
        if (int error = openBeneath(root_ / prefix, O_PATH | O_DIRECTORY, *fd); error != 0) {
          return error;
        }
        if (::fstat(fd->get(), &st) != 0) return errno;
        if (held_.size() >= kHeldFolders) held_.erase(held_.begin());
        held_.push_back({prefix, std::move(fd), st.st_dev, st.st_ino});
      }
      parent = held_.back().fd->get();
      if (end == relative.size()) {
        out = held_.back().fd;
        return 0;
      }
      start = end + 1;
    }
  }

  // As placeOf, for operations on an entry: the root itself is refused.
  int placeOfEntry(const std::filesystem::path& path, Place& place) {
    if (int error = placeOf(path, place); error != 0) return error;
    return place.leaf.empty() ? EBUSY : 0;
  }

  // A folder below the root walked to lately, held open (see heldFolder).
  struct HeldFolder {
    std::string relative;
    std::shared_ptr<const Fd> fd;
    dev_t device = 0;
    ino_t inode = 0;
  };
  static constexpr std::size_t kHeldFolders = 8;

  Fd root_fd_;
  int root_error_ = 0;
  std::vector<HeldFolder> held_;  // the one used last comes last
  std::filesystem::path root_;
  bool use_openat2_ = true;
  bool use_renameat2_ = true;
};

}  // namespace

std::unique_ptr<HostFileSystem> makePosixFileSystem(const std::filesystem::path& root,
                                                    HostPathWalk walk) {
  // A write past the host's file-size limit (ulimit -f) then fails with
  // EFBIG, which the drive reports like a full disk, instead of the signal
  // killing the program in the middle of saving.
  ::signal(SIGXFSZ, SIG_IGN);
  return std::make_unique<PosixFileSystem>(root, walk);
}

std::unique_ptr<HostFileSystem> makePosixFileSystem() {
  return makePosixFileSystem("/");
}

}  // namespace zelvoria
