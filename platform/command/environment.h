// The machine's environment: NAME=value pairs in the order they were set,
// names in upper case as SET makes them, values as typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelvoria {

class Environment {
 public:
  // The environment a fresh machine starts with.
  Environment();

  std::optional<std::string> get(std::string_view name) const;
  // An empty value removes the name, as "SET NAME=" does.
  void set(std::string_view name, std::string_view value);
  // "NAME=value" for each, in order.
  std::vector<std::string> lines() const;

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace zelvoria
