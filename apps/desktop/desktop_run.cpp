/*
 * Decides what a windowed run starts with and what of it is written back afterwards.
 * prepareDesktopRun layers the built-in defaults, the settings file and the command line, in that
 * order, and hands back one DesktopRun. After the run settingsToKeep compares the window's final
 * state with that record, and saveSettings writes the result. Both lean on the record holding the
 * settings twice: file_settings as read, and settings with the command line laid over them.
 */
#include "apps/desktop/desktop_run.h"

#include <cctype>
#include <stdexcept>

#include "apps/desktop/port_options.h"

namespace zelvoria {

DesktopRun prepareDesktopRun(const std::vector<std::string>& args, const EnvironmentLookup& env,
                             const std::filesystem::path& executable_dir,
                             const LocalDateTime& local, const std::filesystem::path& current_dir) {
  DesktopRun run;
  const bool names_drive = namesOption(args, "--c");
  try {
    run.folders = chooseSuiteFolders(env, executable_dir);
    run.folders_known = true;
  } catch (const std::runtime_error&) {
    // With --c the run needs no home; the settings are then the defaults.
    if (!names_drive) throw;
    run.messages.push_back("no home folder: the settings are the defaults and are not kept");
  }
  if (run.folders_known) {
    const SettingsRead read = readPortSettings(run.folders.settings_file);
    run.file_settings = read.settings;
    // A missing file gives no problems either, so it may be written at the end.
    run.save_settings = read.problems.empty();
    run.messages.insert(run.messages.end(), read.problems.begin(), read.problems.end());
    if (!read.problems.empty()) {
      run.messages.push_back("using the default settings; " +
                             tildePath(run.folders.settings_file, env) +
                             " is left as it is until it is mended or removed");
      run.notice = "default settings: " + tildePath(run.folders.settings_file, env) + " is damaged";
    }
  }
  run.settings = run.file_settings;
  // Only run.settings takes the options; file_settings stays as read, or an option meant for one
  // run would end up in the file.
  const std::vector<std::string> rest = takePortOptions(args, run.settings);
  run.options = parseLaunchOptions(rest, local, current_dir);
  // Help and version leave before makeFolder, so asking for them makes no folder.
  if (run.options.help || run.options.version) return run;
  if (!names_drive) {
    run.first_start = makeFolder(run.folders.drive_c);
    run.options.machine.drive_c = run.folders.drive_c;
    if (run.first_start) {
      run.messages.push_back("drive C: is " + tildePath(run.folders.drive_c, env) +
                             " (made now; --c DIR names another)");
      const std::string where = "drive C: is " + tildePath(run.folders.drive_c, env);
      run.notice = run.notice.empty() ? where : where + "; " + run.notice;
    }
  }
  // takePortOptions passes --mhz through, so rest still shows whether the command line gave a
  // rating; that one wins over the file's.
  if (!namesOption(rest, "--mhz")) run.options.machine.mhz = run.settings.mhz;
  checkStartFolder(run.options.machine);
  return run;
}

PortSettings settingsToKeep(const DesktopRun& run, int x, int y, int width, int height,
                            bool fullscreen, bool muted) {
  // The command line holds for its run only: a value is kept when the run
  // changed it (the window resized or moved, full screen or the sound
  // switched), not because an option gave it.
  const PortSettings& started = run.settings;
  // Example: the file says 960x720 and --size 1280x960 was given. Closed at 1280x960, the file
  // keeps 960x720; closed at 1400x960, both 1400 and 960 are kept.
  PortSettings kept = run.file_settings;
  if (width != started.width || height != started.height) {
    // A side outside these limits would make the next read refuse the whole file.
    kept.width = std::clamp(width, kMinWindowSide, kMaxWindowSide);
    kept.height = std::clamp(height, kMinWindowSide, kMaxWindowSide);
  }
  if (std::optional<int>(x) != started.x || std::optional<int>(y) != started.y) {
    kept.x = x;
    kept.y = y;
  }
  if (fullscreen != started.fullscreen) kept.fullscreen = fullscreen;
  if (muted != started.mute) kept.mute = muted;
  return kept;
}

std::string saveSettings(const DesktopRun& run, const PortSettings& kept) {
  if (!run.folders_known || !run.save_settings) return {};
  std::error_code error;
  // Unchanged settings are still written when there is no file yet.
  if (kept == run.file_settings && std::filesystem::exists(run.folders.settings_file, error)) {
    return {};
  }
  try {
    writePortSettings(run.folders.settings_file, run.file_settings, kept);
  } catch (const std::runtime_error& failure) {
    return std::string("settings not kept: ") + failure.what();
  }
  return {};
}

std::string windowTitle(const std::string& program) {
  // The start menu is the suite itself.
  if (program == "shell") return "Zelvoria";
  std::string name = program;
  // toupper is undefined for a negative char, hence the cast.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name + " - Zelvoria";
}

}  // namespace zelvoria
