#include <algorithm>
#include <ctime>

#include "apps/zelvoria_run/run_options.h"

namespace zelvoria {

LocalDateTime hostLocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  LocalDateTime result;
  result.month = local.tm_mon + 1;
  result.day = local.tm_mday;
  result.year = local.tm_year + 1900;
  // A leap second reads as the last second of the minute.
  result.seconds_since_midnight =
      local.tm_hour * 3600 + local.tm_min * 60 + std::min(local.tm_sec, 59);
  return result;
}

}  // namespace zelvoria
