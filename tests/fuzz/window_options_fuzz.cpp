// The window programs' command line on any words: the port's options and the
// launcher's either parse, within their limits, or are refused with an
// OptionError (nothing else is thrown, nothing crashes).
#include <cstdint>
#include <string>
#include <vector>

#include "apps/desktop/port_options.h"
#include "apps/desktop/port_settings.h"
#include "apps/zelvoria_run/run_options.h"
#include "tests/fuzz/fuzz_support.h"

using namespace zelvoria;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::asText(data, size);
  // The words, split at zero bytes.
  std::vector<std::string> args;
  for (std::size_t start = 0; start <= text.size() && args.size() < 64;) {
    std::size_t end = text.find('\0', start);
    if (end == std::string_view::npos) end = text.size();
    args.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  try {
    PortSettings settings;
    const std::vector<std::string> rest = takePortOptions(args, settings);
    fuzz::check(rest.size() <= args.size(), "no words made up");
    fuzz::check(settings.width >= kMinWindowSide && settings.width <= kMaxWindowSide &&
                    settings.height >= kMinWindowSide && settings.height <= kMaxWindowSide,
                "size in range");
    fuzz::check(settings.volume >= 0 && settings.volume <= kMaxVolume, "volume in range");
    fuzz::check(!settings.x || (*settings.x >= -kMaxWindowPlace && *settings.x <= kMaxWindowPlace),
                "place in range");
    // "--c" names a folder that must exist; the scratch folder keeps it harmless.
    const LaunchOptions options = parseLaunchOptions(rest, LocalDateTime{}, fuzz::scratch());
    fuzz::check(options.machine.mhz >= 1 && options.machine.mhz <= 1000, "mhz in range");
    fuzz::check(options.machine.start_dir.starts_with("C:\\"), "start folder on C:");
  } catch (const OptionError&) {
  }
  return 0;
}
