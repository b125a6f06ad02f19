// zelvoria-run: runs one program of the suite without a window, on a virtual
// clock, with scripted input; writes what it showed and played on request.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "apps/programs.h"
#include "apps/zelvoria_run/exit_status.h"
#include "apps/zelvoria_run/run_options.h"
#include "platform/headless/headless_host.h"
#include "platform/machine.h"
#include "platform/sound/sound.h"

namespace {

constexpr const char* kName = "zelvoria-run";

void complain(const std::string& message) {
  std::cerr << kName << ": " << message << "\n";
}

// Writes one requested file; false (and a message) when it failed.
template <typename Write>
bool writeOutput(Write write) {
  try {
    write();
    return true;
  } catch (const std::exception& error) {
    complain(error.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zelvoria;
  const std::vector<std::string> args(argv + 1, argv + argc);
  RunOptions options;
  try {
    options = parseRunOptions(args, hostLocalDateTime(), std::filesystem::current_path());
  } catch (const OptionError& error) {
    complain(error.what());
    std::cerr << "Try '" << kName << " --help'.\n";
    return kExitBadCommandLine;
  }
  if (options.help) {
    std::cout << runUsage();
    return 0;
  }
  if (options.version) {
    std::cout << versionText(kName);
    return 0;
  }

  HeadlessSettings settings;
  settings.limit_seconds = options.limit_seconds;
  settings.keep_audio = options.wav.has_value();
  if (options.script) {
    try {
      settings.script = readScriptFile(*options.script);
    } catch (const ScriptError& error) {
      complain(options.script->string() + ": " + error.what());
      return kExitBadCommandLine;
    }
  }
  HeadlessHost host(std::move(settings));
  std::optional<StopReason> thrown;
  bool files_written = true;
  {
    Machine machine(host, options.machine);
    std::ofstream sound_log;
    if (options.sound_log) {
      sound_log.open(*options.sound_log, std::ios::binary | std::ios::trunc);
      if (!sound_log) {
        complain("cannot write " + options.sound_log->string());
        return kExitBadCommandLine;
      }
      machine.sound().setLog([&sound_log](const std::string& line) { sound_log << line << '\n'; });
    }
    try {
      if (runProgram(options.program, machine) < 0) {
        complain("unknown program '" + options.program + "'");
        return kExitBadCommandLine;
      }
    } catch (const MachineStop& stop) {
      thrown = stop.reason;
    } catch (const ProgramCannotStart& failure) {
      complain(failure.what());
      return kExitCannotStart;
    }
    if (options.sound_log && !sound_log.flush()) {
      complain("cannot write " + options.sound_log->string());
      files_written = false;
    }
  }
  const StopReason reason = runEndReason(thrown, host.stopReason());

  for (const std::string& message : host.scriptWriteErrors()) {
    complain(options.script->string() + ": " + message);
    files_written = false;
  }
  if (options.shot && !writeOutput([&] { host.writeShot(*options.shot); })) files_written = false;
  if (options.wav && !writeOutput([&] { host.writeWav(*options.wav); })) files_written = false;
  // A file asked for that could not be written fails the run, however it ended.
  return files_written ? exitStatusFor(reason) : kExitBadCommandLine;
}
