// The 43-byte find record of a directory search, laid out as MS-DOS lays
// out its own: bytes 0-20 carry the search (so a search survives other file
// work and runs beside a second one), then the entry found.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zelvoria {

struct SearchBlock {
  static constexpr std::size_t kSize = 43;
  // Bytes 0-20: the search itself.
  static constexpr std::size_t kDrive = 0;        // 3 for C: while the search runs
  static constexpr std::size_t kPattern = 1;      // 11 bytes, NAME    EXT with "?"
  static constexpr std::size_t kAttributes = 12;  // the attribute set asked for
  static constexpr std::size_t kFolderId = 13;    // word: the drives' number for the folder
  static constexpr std::size_t kActive = 15;      // 1 while further entries may follow
  static constexpr std::size_t kListing = 16;     // word: the drives' number for its listing
  // Bytes 21-42: the entry found.
  static constexpr std::size_t kFoundAttribute = 21;
  static constexpr std::size_t kTime = 22;      // word: hours << 11 | minutes << 5 | seconds / 2
  static constexpr std::size_t kDate = 24;      // word: (year - 1980) << 9 | month << 5 | day
  static constexpr std::size_t kFileSize = 26;  // double word
  static constexpr std::size_t kName = 30;      // NAME.EXT, zero-terminated
  static constexpr std::size_t kNameBytes = 13;

  std::array<uint8_t, kSize> bytes{};

  uint8_t attribute() const { return bytes[kFoundAttribute]; }
  uint16_t time() const { return word(kTime); }
  uint16_t date() const { return word(kDate); }
  uint32_t fileSize() const {
    return static_cast<uint32_t>(word(kFileSize)) |
           (static_cast<uint32_t>(word(kFileSize + 2)) << 16);
  }
  // Up to 12 characters, up to the terminating zero.
  std::string name() const;

  uint16_t word(std::size_t at) const {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
  }
  void setWord(std::size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
  }
};

// A host time (seconds since 1970) as DOS date and time words in the host's
// local time, held to the years DOS can show (1980-2107).
struct DosStamp {
  uint16_t date = 0;
  uint16_t time = 0;
};
DosStamp dosStamp(int64_t host_time);

}  // namespace zelvoria
