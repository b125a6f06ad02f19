// A temporary host folder that stands in for drive C: in the drive tests,
// removed again when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/host_file_system.h"

namespace zelvoria::testing {

// The host calls the drive tests run on. The same tests are built a second
// time with ZELVORIA_TEST_PORTABLE_HOST, which forces the calls of a host
// without openat2 and renameat2 (the browser's), so that a fault of those
// paths shows in the ordinary test run too.
#if defined(ZELVORIA_TEST_PORTABLE_HOST)
inline constexpr HostPathWalk kTestHostWalk = HostPathWalk::kComponents;
#else
inline constexpr HostPathWalk kTestHostWalk = HostPathWalk::kBest;
#endif

class TestDrive {
 public:
  TestDrive() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zelvoria-dos-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    base_ = pattern;
    root_ = base_ / "drive";
    std::filesystem::create_directory(root_);
  }
  ~TestDrive() {
    std::error_code ignored;
    // Give write permission back so that everything can be removed.
    for (auto& entry : std::filesystem::recursive_directory_iterator(base_, ignored)) {
      if (!entry.is_symlink()) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
      }
    }
    std::filesystem::remove_all(base_, ignored);
  }
  TestDrive(const TestDrive&) = delete;
  TestDrive& operator=(const TestDrive&) = delete;

  // A drive on this folder, started in `start_dir`, on the tests' host calls.
  Dos dos(std::string start_dir) const {
    return Dos(root_, std::move(start_dir), makePosixFileSystem(root_, kTestHostWalk));
  }

  // The drive's host folder, and a folder next to it that lies outside.
  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path outside() const { return base_; }

  std::filesystem::path put(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::filesystem::path folder(const std::string& relative) const {
    std::filesystem::create_directories(root_ / relative);
    return root_ / relative;
  }
  std::string bytes(const std::string& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool exists(const std::string& relative) const {
    return std::filesystem::exists(std::filesystem::symlink_status(root_ / relative));
  }
  // Host names in a folder of the drive, as the host spells them.
  std::set<std::string> hostNames(const std::string& relative = "") const {
    std::set<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(root_ / relative)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  // Read-only the DOS way: no write permission in the mode bits (which holds
  // for root as well, because the drives look at the bits themselves).
  void makeReadOnly(const std::string& relative) const {
    std::filesystem::permissions(root_ / relative,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
  }

 private:
  std::filesystem::path base_;
  std::filesystem::path root_;
};

inline std::span<const uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace zelvoria::testing
