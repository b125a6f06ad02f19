/*
 * Writes new text to a side file and renames that over the old one. linkTarget first finds the
 * real file, writeNewFile fills and flushes the side file, and the folder is flushed last. The
 * order matters: renamed before its data is on disk, the file could come back empty after a power
 * cut.
 */
#include "apps/desktop/durable_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zelvoria {
namespace fs = std::filesystem;

namespace {

// Links followed at most, as the kernel allows.
constexpr int kMaxLinks = 40;

[[noreturn]] void failed(const fs::path& file, int error) {
  throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(error));
}

// A file descriptor closed when it goes out of scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

int writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    // write may take only part of the text; the loop sends the rest, and repeats a call that a
    // signal broke off.
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// Writes, flushes and closes the new file; 0 or the errno.
int writeNewFile(const fs::path& beside, std::string_view text, const struct stat* old) {
  // O_TRUNC clears what an interrupted run left; O_NOFOLLOW makes a symbolic link at this name an
  // error.
  Descriptor file{
      ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666)};
  if (file.fd < 0) return errno;
  // The rename brings the new file's mode along, so the old one's is copied first.
  if (old != nullptr && ::fchmod(file.fd, old->st_mode & 07777) != 0) return errno;
  if (int error = writeAll(file.fd, text); error != 0) return error;
  if (::fdatasync(file.fd) != 0) return errno;
  const int fd = file.fd;
  // Closed by hand so that close's error is seen; -1 keeps the destructor from closing it again.
  file.fd = -1;
  return ::close(fd) == 0 ? 0 : errno;
}

}  // namespace

fs::path linkTarget(const fs::path& path) {
  fs::path target = path;
  std::error_code error;
  for (int i = 0; i < kMaxLinks && fs::is_symlink(target, error); ++i) {
    const fs::path to = fs::read_symlink(target, error);
    if (error) break;
    // A relative link counts from its own folder: conf/a.ini pointing at b.ini gives conf/b.ini.
    target = to.is_absolute() ? to : target.parent_path() / to;
  }
  return target.lexically_normal();
}

void replaceFileDurably(const fs::path& path, std::string_view text) {
  const fs::path target = linkTarget(path);
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  // In the same folder, since rename cannot cross file systems.
  fs::path beside = target;
  beside += ".partial";
  if (int error = writeNewFile(beside, text, existed ? &old : nullptr); error != 0) {
    ::unlink(beside.c_str());
    failed(path, error);
  }
  if (::rename(beside.c_str(), target.c_str()) != 0) {
    // Taken before unlink, which may overwrite errno.
    const int error = errno;
    ::unlink(beside.c_str());
    failed(path, error);
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  // EINVAL comes from file systems that cannot flush a folder, and is let pass.
  if (dir.fd < 0 || (::fsync(dir.fd) != 0 && errno != EINVAL)) failed(path, errno);
}

}  // namespace zelvoria
