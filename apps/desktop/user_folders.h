// Where the window programs keep their things on a desktop: drive C:'s home
// folder, the port's settings file and the folder screenshots go to. The
// per-user folders follow the XDG base-directory rules; a file "zelvoria.ini"
// beside the executable is portable mode, which keeps all of it beside the
// executable instead.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zelvoria {

// Looks up an environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The process's own environment.
EnvironmentLookup processEnvironment();

// The name of the settings file; beside the executable it turns on portable mode.
inline constexpr const char* kSettingsFileName = "zelvoria.ini";

// $XDG_DATA_HOME, or ~/.local/share when it is unset, empty or relative (the
// rules say a relative value is to be ignored). Nothing without either.
std::optional<std::filesystem::path> xdgDataHome(const EnvironmentLookup& env);
// $XDG_CONFIG_HOME, or ~/.config, on the same rules.
std::optional<std::filesystem::path> xdgConfigHome(const EnvironmentLookup& env);

// The user's pictures folder as user-dirs.dirs in the config home names it
// (XDG_PICTURES_DIR="$HOME/Pictures"), when that folder exists.
std::optional<std::filesystem::path> picturesFolder(const EnvironmentLookup& env);

struct SuiteFolders {
  std::filesystem::path drive_c;        // the window programs' drive C:
  std::filesystem::path settings_file;  // the port's settings
  std::filesystem::path screenshots;    // where the screenshot key writes
  bool portable = false;
};

// Portable mode when `executable_dir` holds kSettingsFileName: drive C: is
// the folder "C" beside it and the file itself holds the settings.
// Otherwise $XDG_DATA_HOME/zelvoria/C, $XDG_CONFIG_HOME/zelvoria/zelvoria.ini
// and the pictures folder (or $XDG_DATA_HOME/zelvoria/screenshots). Throws
// std::runtime_error when neither HOME nor the XDG variables say where.
SuiteFolders chooseSuiteFolders(const EnvironmentLookup& env,
                                const std::filesystem::path& executable_dir);

// Makes `folder` (and its parents) when it is missing. True when it was
// made now, false when it was there; throws std::runtime_error with the
// reason when it cannot be made or is not a folder.
bool makeFolder(const std::filesystem::path& folder);

// The folder of the running executable.
std::filesystem::path executableFolder();

// `path` with the home folder written as "~", for messages.
std::string tildePath(const std::filesystem::path& path, const EnvironmentLookup& env);

}  // namespace zelvoria
