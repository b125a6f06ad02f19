#include "toolkit/dos_file_services.h"

#include <algorithm>
#include <span>

#include "platform/dos/dos_error.h"
#include "platform/low_memory.h"
#include "toolkit/critical_error_trap.h"

namespace zelvoria {
namespace {

constexpr std::size_t kNameBufferChars = 79;  // an 80-byte buffer with its zero
constexpr std::size_t kCurrentDirBuffer = 64;
constexpr int kReadOnlyDenyNone = 0x40;  // DOS 3 and later: read access, sharing deny none
constexpr uint16_t kBiosSegment = 0x40;
constexpr uint16_t kWarmStart = 0x1234;

// What DOS receives of a name: up to a zero character, at most 79 characters.
std::string_view dosName(std::string_view name) {
  name = name.substr(0, name.find('\0'));
  return name.substr(0, kNameBufferChars);
}

}  // namespace

int SearchCountResult(int count, int end_code) {
  return end_code == dos_error::kNoMoreFiles ? count : -end_code;
}

int DosFileServices::FindFirst(std::string_view pattern, int attributes) {
  CriticalErrorTrap trap;
  std::string_view name = dosName(pattern);
  if (name.empty()) name = "*.*";
  return trap.result(trap.pass(dos_.findFirst(name, attributes & 0x3F, search_)));
}

int DosFileServices::FindNext() {
  CriticalErrorTrap trap;
  return trap.result(trap.pass(dos_.findNext(search_)));
}

int DosFileServices::CountFiles(std::string_view pattern, int attributes) {
  CriticalErrorTrap trap;
  std::string_view name = dosName(pattern);
  if (name.empty()) name = "*.*";
  SearchBlock block;
  int count = 0;
  int code = trap.pass(dos_.findFirst(name, attributes & 0x3F, block));
  while (code == dos_error::kNone) {
    ++count;
    code = trap.pass(dos_.findNext(block));
  }
  return SearchCountResult(count, trap.result(code));
}

void DosFileServices::FileExists(std::string_view name, int& exists) {
  CriticalErrorTrap trap;
  exists = 0;
  std::string_view dos_name = dosName(name);
  if (dos_name.empty()) return;
  DosResult<int> opened = trap.pass(dos_.openHandle(dos_name, kReadOnlyDenyNone));
  if (!opened.ok()) return;
  trap.pass(dos_.closeHandle(opened.value));
  exists = -1;
}

void DosFileServices::CurrentDrive(std::string& text) {
  if (!text.empty()) text[0] = dos_.currentDrive();
}

// The current drive and folder are what the drives remember; asking for
// them touches no disk, so they need no trap.
void DosFileServices::CurrentDir(std::string& text, int& length) {
  length = 0;
  if (text.size() < kCurrentDirBuffer) return;
  const std::string folder = dos_.currentDir();
  const std::size_t written = std::min(folder.size(), kCurrentDirBuffer - 1);
  std::copy_n(folder.begin(), written, text.begin());
  text[written] = '\0';
  length = static_cast<int>(written);
}

void DosFileServices::ChangeDir(std::string_view path, int& error) {
  CriticalErrorTrap trap;
  error = trap.result(trap.pass(dos_.changeDir(dosName(path))));
}

void DosFileServices::FileOpen(std::string_view name, int access, int share, int& handle,
                               int& error) {
  CriticalErrorTrap trap;
  DosResult<int> opened = trap.pass(dos_.openHandle(dosName(name), access + 16 * share));
  error = trap.result(opened.error);
  if (error == 0) handle = opened.value;
}

void DosFileServices::FileRead(int handle, std::string& buffer, int& count, int& error) {
  CriticalErrorTrap trap;
  count = 0;
  error = 0;
  if (buffer.empty()) return;
  std::span<uint8_t> bytes(reinterpret_cast<uint8_t*>(buffer.data()), buffer.size());
  DosResult<std::size_t> read = trap.pass(dos_.readHandle(handle, bytes));
  if (read.ok()) {
    count = static_cast<int>(read.value);
    error = read.value < buffer.size() ? -1 : 0;
  } else {
    error = read.error;
  }
  error = trap.result(error);
}

void DosFileServices::FileClose(int handle) {
  CriticalErrorTrap trap;
  trap.pass(dos_.closeHandle(handle));
}

void DosFileServices::Reboot() {
  machine_.poke(kBiosSegment, LowMemory::kResetFlag, static_cast<uint8_t>(kWarmStart & 0xFF));
  machine_.poke(kBiosSegment, LowMemory::kResetFlag + 1, static_cast<uint8_t>(kWarmStart >> 8));
  machine_.restart();
}

}  // namespace zelvoria
