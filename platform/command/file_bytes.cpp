#include "platform/command/file_bytes.h"

#include <array>
#include <cstdint>
#include <span>

#include "platform/dos/dos.h"

namespace zelvoria {

namespace {

std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

DosResult<std::string> ReadAll(Dos& dos, int handle) {
  std::string bytes;
  std::array<uint8_t, 4096> chunk{};
  for (;;) {
    DosResult<std::size_t> got = dos.readHandle(handle, chunk);
    if (!got.ok()) return {{}, got.error};
    if (got.value == 0) return {std::move(bytes), 0};
    bytes.append(reinterpret_cast<const char*>(chunk.data()), got.value);
  }
}

}  // namespace

DosResult<std::string> ReadFileBytes(Dos& dos, std::string_view name) {
  DosResult<int> handle = dos.openHandle(name, 0);
  if (!handle.ok()) return {{}, handle.error};
  DosResult<std::string> bytes = ReadAll(dos, handle.value);
  dos.closeHandle(handle.value);
  return bytes;
}

int WriteFileBytes(Dos& dos, std::string_view name, std::string_view bytes) {
  OutputFile file;
  if (const int error = file.open(dos, name, false); error != 0) return error;
  return file.write(dos, bytes);
}

OutputFile::~OutputFile() {
  if (dos_ != nullptr && handle_ >= 0) dos_->closeHandle(handle_);
}

int OutputFile::open(Dos& dos, std::string_view name, bool append) {
  dos_ = &dos;
  if (append) {
    DosResult<int> old = dos.openHandle(name, 2);
    if (old.ok()) {
      handle_ = old.value;
      DosResult<std::string> bytes = ReadAll(dos, handle_);
      if (!bytes.ok()) return bytes.error;
      std::size_t end = bytes.value.size();
      if (end > 0 && bytes.value[end - 1] == '\x1A') --end;
      return dos.seekHandle(handle_, end);
    }
    if (old.error != dos_error::kFileNotFound) return old.error;
  }
  DosResult<int> made = dos.createHandle(name);
  if (!made.ok()) return made.error;
  handle_ = made.value;
  return 0;
}

int OutputFile::write(Dos& dos, std::string_view bytes) {
  if (handle_ < 0) return dos_error::kInvalidHandle;
  if (bytes.empty()) return 0;
  return dos.writeHandle(handle_, BytesOf(bytes)).error;
}

}  // namespace zelvoria
