// A host file system that fails on purpose: a disk that fills up, writes
// that break off, a read-only medium, a missing device, entries with the
// hidden and system attributes a POSIX host cannot keep.
#pragma once

#include <cerrno>
#include <map>
#include <memory>
#include <string>

#include "platform/dos/host_file_system.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria::testing {

struct HostFaults {
  long space_left_bytes = -1;           // growth the disk still takes; -1 for no limit
  int failing_writes = 0;               // so many write calls fail with write_error...
  std::size_t failing_write_bytes = 0;  // ...after writing this many of their bytes
  int write_error = EIO;
  bool writes_stay_broken = false;  // after a failing write, every write fails writing nothing
  int open_error = 0;               // every open fails with this
  int open_for_writing_error = 0;   // opens that may write or create fail with this
  int read_error = 0;
  int list_error = 0;                             // listing or looking at a folder fails with this
  int change_error = 0;                           // remove, make or remove a folder, rename
  std::map<std::string, uint8_t> dos_attributes;  // host name -> hidden/system bits
  bool broken = false;                            // set by a failing write that stays broken
  std::map<std::string, int> listings{};          // folder name -> readings of it (counted only)
  long looks = 0;                                 // status() calls (counted only)
  long reads = 0;                                 // file reads (counted only)
};

class FaultyFile final : public HostFile {
 public:
  FaultyFile(std::unique_ptr<HostFile> inner, HostFaults& faults)
      : inner_(std::move(inner)), faults_(faults) {}

  int read(uint64_t offset, std::span<uint8_t> out, std::size_t& done) override {
    done = 0;
    ++faults_.reads;
    if (faults_.read_error != 0) return faults_.read_error;
    return inner_->read(offset, out, done);
  }
  int write(uint64_t offset, std::span<const uint8_t> bytes, std::size_t& done) override {
    done = 0;
    if (faults_.broken) return faults_.write_error;
    std::size_t allowed = bytes.size();
    int error = 0;
    if (faults_.failing_writes > 0) {
      --faults_.failing_writes;
      allowed = std::min(allowed, faults_.failing_write_bytes);
      error = faults_.write_error;
      faults_.broken = faults_.writes_stay_broken;
    }
    uint64_t size_now = 0;
    inner_->size(size_now);
    uint64_t end = offset + allowed;
    if (faults_.space_left_bytes >= 0 && end > size_now) {
      uint64_t growth = end - std::max(size_now, offset);
      if (growth > static_cast<uint64_t>(faults_.space_left_bytes)) {
        allowed -=
            static_cast<std::size_t>(growth - static_cast<uint64_t>(faults_.space_left_bytes));
        growth = static_cast<uint64_t>(faults_.space_left_bytes);
        error = ENOSPC;
      }
      faults_.space_left_bytes -= static_cast<long>(growth);
    }
    int inner_error = inner_->write(offset, bytes.first(allowed), done);
    return inner_error != 0 ? inner_error : error;
  }
  int size(uint64_t& size_bytes) override { return inner_->size(size_bytes); }
  int truncate(uint64_t size_bytes) override { return inner_->truncate(size_bytes); }
  int sync() override { return inner_->sync(); }

 private:
  std::unique_ptr<HostFile> inner_;
  HostFaults& faults_;
};

class FaultyFileSystem final : public HostFileSystem {
 public:
  explicit FaultyFileSystem(HostFaults& faults)
      : inner_(makePosixFileSystem("/", kTestHostWalk)), faults_(faults) {}

  int list(const std::filesystem::path& folder, std::vector<HostEntry>& entries) override {
    if (faults_.list_error != 0) return faults_.list_error;
    ++faults_.listings[folder.filename().string()];
    int error = inner_->list(folder, entries);
    for (HostEntry& entry : entries) addAttributes(entry);
    return error;
  }
  int status(const std::filesystem::path& path, bool follow, HostEntry& entry) override {
    ++faults_.looks;
    int error = inner_->status(path, follow, entry);
    if (error == 0 && entry.kind == HostEntryKind::kDirectory && faults_.list_error != 0) {
      return faults_.list_error;
    }
    addAttributes(entry);
    return error;
  }
  int canonical(const std::filesystem::path& path, std::filesystem::path& out) override {
    return inner_->canonical(path, out);
  }
  int open(const std::filesystem::path& path, HostOpenMode mode,
           std::unique_ptr<HostFile>& file) override {
    if (faults_.open_error != 0) return faults_.open_error;
    if (mode != HostOpenMode::kRead && faults_.open_for_writing_error != 0) {
      return faults_.open_for_writing_error;
    }
    std::unique_ptr<HostFile> inner;
    if (int error = inner_->open(path, mode, inner); error != 0) return error;
    file = std::make_unique<FaultyFile>(std::move(inner), faults_);
    return 0;
  }
  int removeFile(const std::filesystem::path& path) override {
    return faults_.change_error != 0 ? faults_.change_error : inner_->removeFile(path);
  }
  int makeFolder(const std::filesystem::path& path) override {
    return faults_.change_error != 0 ? faults_.change_error : inner_->makeFolder(path);
  }
  int removeFolder(const std::filesystem::path& path) override {
    return faults_.change_error != 0 ? faults_.change_error : inner_->removeFolder(path);
  }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return faults_.change_error != 0 ? faults_.change_error : inner_->rename(from, to);
  }
  int replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return faults_.change_error != 0 ? faults_.change_error : inner_->replaceFile(from, to);
  }
  int syncFolder(const std::filesystem::path& folder) override {
    return inner_->syncFolder(folder);
  }

 private:
  void addAttributes(HostEntry& entry) const {
    auto it = faults_.dos_attributes.find(entry.name);
    if (it != faults_.dos_attributes.end()) entry.dos_attributes = it->second;
  }

  std::unique_ptr<HostFileSystem> inner_;
  HostFaults& faults_;
};

}  // namespace zelvoria::testing
