// The host file system through POSIX calls.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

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

 private:
  int fd_ = -1;
};

class PosixFileSystem final : public HostFileSystem {
 public:
  int list(const std::filesystem::path& folder, std::vector<HostEntry>& entries) override {
    entries.clear();
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
      int error = errno;
      ::close(fd);
      return error;
    }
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
        if (::fstatat(fd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone meanwhile
        entry.kind = kindOf(st.st_mode);
      }
      entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    return error;
  }

  int status(const std::filesystem::path& path, bool follow, HostEntry& entry) override {
    struct stat st {};
    int rc = follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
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
    int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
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
    int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) return errno;
    struct stat st {};
    int error = 0;
    if (::fstat(fd, &st) != 0) {
      error = errno;
    } else if (!S_ISREG(st.st_mode)) {
      error = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
    }
    if (error != 0) {
      ::close(fd);
      return error;
    }
    file = std::make_unique<PosixFile>(fd);
    return 0;
  }

  int removeFile(const std::filesystem::path& path) override {
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
  }
  int makeFolder(const std::filesystem::path& path) override {
    return ::mkdir(path.c_str(), 0777) == 0 ? 0 : errno;
  }
  int removeFolder(const std::filesystem::path& path) override {
    return ::rmdir(path.c_str()) == 0 ? 0 : errno;
  }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
  }
};

}  // namespace

std::unique_ptr<HostFileSystem> makePosixFileSystem() {
  return std::make_unique<PosixFileSystem>();
}

}  // namespace zelvoria
