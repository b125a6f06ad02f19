#include "platform/command/variable_expansion.h"

namespace zelvoria {

std::string ExpandVariables(std::string_view line, std::span<const std::string> parameters,
                            const Environment& environment) {
  std::string out;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c != '%' || i + 1 >= line.size()) {
      if (c != '%') out += c;
      ++i;
      continue;
    }
    const char next = line[i + 1];
    if (next == '%') {
      out += '%';
      i += 2;
    } else if (next >= '0' && next <= '9') {
      const auto index = static_cast<std::size_t>(next - '0');
      if (index < parameters.size()) out += parameters[index];
      i += 2;
    } else {
      const std::size_t close = line.find('%', i + 1);
      if (close == std::string_view::npos) {
        ++i;  // a lone "%" goes
        continue;
      }
      const std::string_view name = line.substr(i + 1, close - i - 1);
      if (auto value = environment.get(name)) out += *value;
      i = close + 1;
    }
  }
  return out;
}

}  // namespace zelvoria
