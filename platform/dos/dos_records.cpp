// Record files: BASIC-style random access to fixed-length records.
#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/dos/dos.h"
#include "platform/dos/dos_target.h"
#include "platform/dos/open_file.h"

namespace zelvoria {
namespace {

constexpr uint64_t kMaxFileBytes = 0xFFFFFFFFu;  // a DOS file length is a double word

// Where record `record` starts, or nothing when it lies outside what a DOS
// file can hold.
std::optional<uint64_t> recordOffset(long record, int record_length) {
  if (record < 1) return std::nullopt;
  uint64_t length = static_cast<uint64_t>(record_length);
  uint64_t index = static_cast<uint64_t>(record - 1);
  if (index > (kMaxFileBytes - length) / length) return std::nullopt;
  return index * length;
}

int64_t steadyNowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool refusedForWriting(int host_error) {
  return host_error == EACCES || host_error == EPERM || host_error == EROFS;
}

}  // namespace

DosResult<int> Dos::open(std::string_view name, int record_length) {
  if (record_length < 1 || record_length > kMaxRecordLength) {
    return {0, dos_error::kInvalidParameter};
  }
  if (freeHandle() < 0) return {0, dos_error::kTooManyOpenFiles};
  DosResult<Target> target = locate(name, false);
  if (!target.ok()) return {0, creationError(target.error)};
  const Target& t = target.value;
  if (t.name.name.empty()) return {0, dos_error::kPathNotFound};
  if (t.entry && t.entry->isFolder()) return {0, dos_error::kAccessDenied};

  auto file = std::make_unique<OpenFile>();
  file->kind = OpenFileKind::kRecords;
  file->record_length = record_length;
  file->can_read = true;
  int error = 0;
  if (!t.entry) {
    error = openTarget(t, HostOpenMode::kCreateReadWrite, *file);
    file->can_write = true;
    paths_.forget();
  } else {
    // As BASIC does: reading and writing when allowed, reading otherwise.
    bool read_only = (t.entry->attributes & kAttrReadOnly) != 0;
    error = read_only ? EACCES : openTarget(t, HostOpenMode::kReadWrite, *file);
    file->can_write = error == 0;
    if (refusedForWriting(error)) {
      file->write_refusal = dos_error::fromHost(error);
      error = openTarget(t, HostOpenMode::kRead, *file);
    }
  }
  if (error != 0) return {0, dos_error::fromHost(error, dos_error::kPathNotFound)};
  return {addFile(std::move(file)), dos_error::kNone};
}

// A program reading a file's records one by one costs the host one read per
// block rather than one per record. A write by the drives drops every block,
// so the program sees its own writes at once; a change by another program on
// the host shows once the block has aged (kReadAheadNs), as a fresh read.
int Dos::readAhead(OpenFile& file, uint64_t offset, std::span<uint8_t> out, std::size_t& got) {
  const int64_t now_ns = steadyNowNs();
  if (file.ahead_writes == writes_ && now_ns < file.ahead_until_ns && offset >= file.ahead_offset &&
      (file.ahead_to_end || offset - file.ahead_offset + out.size() <= file.ahead.size())) {
    const uint64_t from = std::min<uint64_t>(offset - file.ahead_offset, file.ahead.size());
    got = std::min<std::size_t>(out.size(), file.ahead.size() - from);
    std::copy_n(file.ahead.begin() + static_cast<std::ptrdiff_t>(from), got, out.begin());
    return 0;
  }
  file.ahead.resize(std::max(out.size(), kReadAheadBytes));
  std::size_t done = 0;
  int error = file.file->read(offset, file.ahead, done);
  file.ahead_to_end = error == 0 && done < file.ahead.size();
  file.ahead.resize(error == 0 ? done : 0);
  file.ahead_offset = offset;
  file.ahead_writes = writes_;
  file.ahead_until_ns = now_ns + kReadAheadNs;
  got = std::min(done, out.size());
  if (error == 0) std::copy_n(file.ahead.begin(), got, out.begin());
  return error;
}

DosResult<std::string> Dos::readRecord(int handle, long record) {
  OpenFile* file = fileOf(handle);
  if (file == nullptr || file->kind != OpenFileKind::kRecords) {
    return {{}, dos_error::kInvalidHandle};
  }
  std::optional<uint64_t> offset = recordOffset(record, file->record_length);
  if (!offset) return {{}, dos_error::kInvalidParameter};
  std::string bytes(static_cast<std::size_t>(file->record_length), ' ');
  std::size_t got = 0;
  int error = readAhead(*file, *offset,
                        std::span(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()), got);
  if (error != 0) return {{}, dos_error::fromHost(error)};
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(got), bytes.end(), ' ');
  return {std::move(bytes), dos_error::kNone};
}

int Dos::writeRecord(int handle, long record, std::string_view bytes) {
  OpenFile* file = fileOf(handle);
  if (file == nullptr || file->kind != OpenFileKind::kRecords) return dos_error::kInvalidHandle;
  std::optional<uint64_t> offset = recordOffset(record, file->record_length);
  if (!offset) return dos_error::kInvalidParameter;
  if (!file->can_write) return file->write_refusal;
  std::string padded(bytes.substr(0, static_cast<std::size_t>(file->record_length)));
  padded.resize(static_cast<std::size_t>(file->record_length), ' ');
  int error =
      writeWhole(*file, *offset,
                 std::span(reinterpret_cast<const uint8_t*>(padded.data()), padded.size()), ' ');
  return dos_error::fromHost(error);
}

int Dos::writeRecords(int handle, long first, std::string_view bytes) {
  OpenFile* file = fileOf(handle);
  if (file == nullptr || file->kind != OpenFileKind::kRecords) return dos_error::kInvalidHandle;
  const std::size_t length = static_cast<std::size_t>(file->record_length);
  const std::size_t count = bytes.size() / length;
  std::optional<uint64_t> offset = recordOffset(first, file->record_length);
  if (!offset || count == 0 ||
      !recordOffset(first + static_cast<long>(count) - 1, file->record_length)) {
    return dos_error::kInvalidParameter;
  }
  if (!file->can_write) return file->write_refusal;
  const std::string_view whole = bytes.substr(0, count * length);
  int error = writeWhole(
      *file, *offset, std::span(reinterpret_cast<const uint8_t*>(whole.data()), whole.size()), ' ');
  return dos_error::fromHost(error);
}

DosResult<long> Dos::recordCount(int handle) {
  OpenFile* file = fileOf(handle);
  if (file == nullptr || file->kind != OpenFileKind::kRecords) {
    return {0, dos_error::kInvalidHandle};
  }
  uint64_t size_bytes = 0;
  if (int error = file->file->size(size_bytes); error != 0) {
    return {0, dos_error::fromHost(error)};
  }
  return {static_cast<long>(size_bytes / static_cast<uint64_t>(file->record_length)),
          dos_error::kNone};
}

}  // namespace zelvoria
