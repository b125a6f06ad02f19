#include "platform/command/environment.h"

#include <algorithm>

#include "platform/command/command_text.h"

namespace zelvoria {

Environment::Environment() {
  set("COMSPEC", "C:\\COMMAND.COM");
}

std::optional<std::string> Environment::get(std::string_view name) const {
  const std::string key = command_text::upper(name);
  for (const auto& [k, v] : entries_) {
    if (k == key) return v;
  }
  return std::nullopt;
}

void Environment::set(std::string_view name, std::string_view value) {
  const std::string key = command_text::upper(name);
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [&](const auto& entry) { return entry.first == key; });
  if (value.empty()) {
    if (found != entries_.end()) entries_.erase(found);
  } else if (found != entries_.end()) {
    found->second = std::string(value);
  } else {
    entries_.emplace_back(key, std::string(value));
  }
}

std::vector<std::string> Environment::lines() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : entries_) out.push_back(k + "=" + v);
  return out;
}

}  // namespace zelvoria
