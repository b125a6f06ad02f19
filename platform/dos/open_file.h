// One open file of the drives, behind a DOS handle.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/dos/host_file_system.h"
#include "platform/dos/text_reader.h"

namespace zelvoria {

enum class OpenFileKind : uint8_t {
  kRecords,  // fixed-length records
  kTextIn,   // lines being read
  kTextOut,  // lines being written
  kHandle,   // bytes from a position
};

struct OpenFile {
  OpenFileKind kind = OpenFileKind::kHandle;
  std::unique_ptr<HostFile> file;
  std::filesystem::path host_path;  // where `file` was opened, to write it whole
  HostOpenMode host_mode = HostOpenMode::kRead;
  bool can_read = false;
  bool can_write = false;
  int write_refusal = 0;  // the DOS error a write gets when `can_write` is false
  int record_length = 0;  // records only
  uint64_t position = 0;  // handles and text being written
  TextReader reader;      // text being read
  // Records only: bytes read ahead from `ahead_offset` (up to the file's
  // end when `ahead_to_end`), while the drives' write count is still
  // `ahead_writes` and the host clock short of `ahead_until_ns`.
  std::vector<uint8_t> ahead;
  uint64_t ahead_offset = 0;
  bool ahead_to_end = false;
  uint64_t ahead_writes = 0;
  int64_t ahead_until_ns = 0;
};

}  // namespace zelvoria
