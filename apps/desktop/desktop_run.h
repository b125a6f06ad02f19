// What the window launcher takes from the desktop before a run (drive C:'s
// home, the settings file and the command line) and gives back after it
// (the window's size and place and the sound switch, saved for next time).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "apps/desktop/port_settings.h"
#include "apps/desktop/user_folders.h"
#include "apps/zelvoria_run/run_options.h"

namespace zelvoria {

struct DesktopRun {
  LaunchOptions options;       // drive C: and processor rating decided
  PortSettings settings;       // for this run: the file, then the command line
  PortSettings file_settings;  // as the file had them
  bool folders_known = false;  // there is a home for the suite
  SuiteFolders folders;
  bool save_settings = false;         // the file was sound (or missing) and may be written
  bool first_start = false;           // drive C:'s home was made now
  std::vector<std::string> messages;  // for the user, one line each
  // The most needful of them, short, for the window's title: where drive C:
  // was made, or that the settings file was not used. Empty when all is well.
  std::string notice;
};

// Throws OptionError for a bad command line and std::runtime_error when
// drive C:'s home can be neither found nor made.
DesktopRun prepareDesktopRun(const std::vector<std::string>& args, const EnvironmentLookup& env,
                             const std::filesystem::path& executable_dir,
                             const LocalDateTime& local, const std::filesystem::path& current_dir);

// The settings file's values with the window and the sound switch as the
// run left them, where the run changed them: a value the command line gave
// for the run and the run kept is not written back.
PortSettings settingsToKeep(const DesktopRun& run, int x, int y, int width, int height,
                            bool fullscreen, bool muted);

// Saves `kept` when it differs from the file (or there is no file yet) and
// the file may be written; gives a message when that fails, else nothing.
std::string saveSettings(const DesktopRun& run, const PortSettings& kept);

// "Stackrum - Zelvoria": the program's name as the suite writes it.
std::string windowTitle(const std::string& program);

}  // namespace zelvoria
