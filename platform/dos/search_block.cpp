#include "platform/dos/search_block.h"

#include <ctime>

namespace zelvoria {

std::string SearchBlock::name() const {
  std::string out;
  for (std::size_t i = 0; i + 1 < kNameBytes && bytes[kName + i] != 0; ++i) {
    out.push_back(static_cast<char>(bytes[kName + i]));
  }
  return out;
}

DosStamp dosStamp(int64_t host_time) {
  std::time_t t = static_cast<std::time_t>(host_time);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return {(0 << 9) | (1 << 5) | 1, 0};
  int year = local.tm_year + 1900;
  if (year < 1980) return {(0 << 9) | (1 << 5) | 1, 0};
  if (year > 2107) return {(127 << 9) | (12 << 5) | 31, (23 << 11) | (59 << 5) | 29};
  DosStamp stamp;
  stamp.date =
      static_cast<uint16_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  stamp.time =
      static_cast<uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  return stamp;
}

}  // namespace zelvoria
