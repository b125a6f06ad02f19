#include "apps/desktop/user_folders.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace zelvoria {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> absoluteVariable(const EnvironmentLookup& env, const char* name) {
  const std::optional<std::string> value = env(name);
  if (!value || value->empty()) return std::nullopt;
  fs::path path(*value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::optional<fs::path> baseFolder(const EnvironmentLookup& env, const char* variable,
                                   const char* under_home) {
  if (auto set = absoluteVariable(env, variable)) return set;
  if (auto home = absoluteVariable(env, "HOME")) return *home / under_home;
  return std::nullopt;
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs text: a quoted path that
// is absolute or starts with $HOME/.
std::optional<fs::path> picturesLine(const std::string& line, const EnvironmentLookup& env) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) {
    return std::nullopt;
  }
  const std::size_t value_at = start + kKey.size();
  const std::size_t end = line.find('"', value_at);
  if (end == std::string::npos) return std::nullopt;
  const std::string value = line.substr(value_at, end - value_at);
  if (value.starts_with("$HOME/") || value == "$HOME") {
    const auto home = absoluteVariable(env, "HOME");
    if (!home) return std::nullopt;
    return value == "$HOME" ? *home : *home / value.substr(6);
  }
  if (value.starts_with("/")) return fs::path(value);
  return std::nullopt;
}

}  // namespace

EnvironmentLookup processEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

std::optional<fs::path> xdgDataHome(const EnvironmentLookup& env) {
  return baseFolder(env, "XDG_DATA_HOME", ".local/share");
}

std::optional<fs::path> xdgConfigHome(const EnvironmentLookup& env) {
  return baseFolder(env, "XDG_CONFIG_HOME", ".config");
}

std::optional<fs::path> picturesFolder(const EnvironmentLookup& env) {
  const auto config = xdgConfigHome(env);
  if (!config) return std::nullopt;
  std::ifstream in(*config / "user-dirs.dirs");
  std::optional<fs::path> found;
  for (std::string line; std::getline(in, line);) {
    if (auto path = picturesLine(line, env)) found = path;
  }
  std::error_code error;
  if (found && fs::is_directory(*found, error)) return found;
  return std::nullopt;
}

SuiteFolders chooseSuiteFolders(const EnvironmentLookup& env, const fs::path& executable_dir) {
  SuiteFolders folders;
  std::error_code error;
  if (!executable_dir.empty() && fs::is_regular_file(executable_dir / kSettingsFileName, error)) {
    folders.portable = true;
    folders.drive_c = executable_dir / "C";
    folders.settings_file = executable_dir / kSettingsFileName;
    folders.screenshots = executable_dir / "screenshots";
    return folders;
  }
  const auto data = xdgDataHome(env);
  const auto config = xdgConfigHome(env);
  if (!data || !config) {
    throw std::runtime_error(
        "no home folder: set HOME (or XDG_DATA_HOME and XDG_CONFIG_HOME), or name drive C: "
        "with --c");
  }
  folders.drive_c = *data / "zelvoria" / "C";
  folders.settings_file = *config / "zelvoria" / kSettingsFileName;
  folders.screenshots = picturesFolder(env).value_or(*data / "zelvoria" / "screenshots");
  return folders;
}

bool makeFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return false;
  if (fs::exists(folder, error)) {
    throw std::runtime_error(folder.string() + " is there but is not a folder");
  }
  fs::create_directories(folder, error);
  if (error) throw std::runtime_error("cannot make " + folder.string() + ": " + error.message());
  return true;
}

fs::path executableFolder() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self.parent_path();
}

std::string tildePath(const fs::path& path, const EnvironmentLookup& env) {
  const std::string text = path.string();
  const auto home = absoluteVariable(env, "HOME");
  if (!home) return text;
  std::string prefix = home->string();
  while (prefix.size() > 1 && prefix.ends_with('/')) prefix.pop_back();
  if (text == prefix) return "~";
  if (text.starts_with(prefix + "/")) return "~" + text.substr(prefix.size());
  return text;
}

}  // namespace zelvoria
