// The runner's script parser and command line: any text either parses or is
// refused with a ScriptError / OptionError, and every command parsed is in range.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "apps/zelvoria_run/run_options.h"
#include "platform/frame.h"
#include "platform/headless/script.h"
#include "tests/fuzz/fuzz_support.h"

using namespace zelvoria;

namespace {

void fuzzScript(std::string_view text) {
  try {
    for (const ScriptCommand& command : parseScript(text)) {
      fuzz::check(command.x >= 0 && command.x < kScreenWidth, "x in range");
      fuzz::check(command.y >= 0 && command.y < kScreenHeight, "y in range");
      fuzz::check(std::isfinite(command.seconds) && command.seconds >= 0.0, "seconds");
    }
  } catch (const ScriptError& error) {
    fuzz::check(std::string(error.what()).size() < 200, "message kept short");
  }
}

// The same bytes as command-line words, split at zero bytes.
void fuzzCommandLine(std::string_view text) {
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start <= text.size() && args.size() < 64) {
    std::size_t end = text.find('\0', start);
    if (end == std::string_view::npos) end = text.size();
    args.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  try {
    // "--c" names a folder that must exist; the scratch folder keeps it harmless.
    RunOptions options = parseRunOptions(args, LocalDateTime{}, fuzz::scratch());
    fuzz::check(options.limit_seconds > 0.0 && options.limit_seconds <= kMaxLimitSeconds,
                "limit in range");
  } catch (const OptionError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::asText(data, size);
  fuzzScript(text);
  fuzzCommandLine(text);
  return 0;
}
