// The window program as its own process: started on a scratch home and
// drive C: of its own (so no user file is read or written), and read from
// outside through /proc while it runs.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zelvoria::xkey {

// One thread's figures.
struct TaskFigures {
  double cpu_seconds = 0;       // time on a processor (schedstat, nanoseconds)
  long voluntary_switches = 0;  // each a wait that ended: a wake-up
};

// What /proc tells of a process, summed over its threads.
struct ProcessFigures {
  double cpu_seconds = 0;         // time on a processor (schedstat, nanoseconds)
  double tick_seconds = 0;        // user + system time of /proc/PID/stat (clock ticks)
  long voluntary_switches = 0;    // each a wait that ended: a wake-up
  long main_thread_switches = 0;  // those of the thread that runs the machine
  long rss_kb = 0;                // VmRSS of the process
  long peak_rss_kb = 0;           // VmHWM
  std::map<std::string, TaskFigures> tasks;  // by thread id

  // What the threads did since `before`: a thread that ended meanwhile
  // (the window closes its sound device in a silence) is left out, not
  // taken off, and a new one counts whole. Ticks come from the process's
  // own total, which keeps ended threads.
  ProcessFigures since(const ProcessFigures& before) const;
};

class WindowProcess {
 public:
  // Starts `program` with `args` and --c on driveOf(scratch), which must
  // exist, with its settings and data homes in scratch/home. Its output goes
  // to scratch/output.txt. Throws std::runtime_error when it cannot start.
  WindowProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                const std::filesystem::path& scratch);
  ~WindowProcess();
  WindowProcess(const WindowProcess&) = delete;
  WindowProcess& operator=(const WindowProcess&) = delete;

  static std::filesystem::path driveOf(const std::filesystem::path& scratch) {
    return scratch / "drive";
  }

  pid_t pid() const { return pid_; }
  bool running();
  ProcessFigures figures() const;
  // Asks it to end as the desktop does (SIGTERM, which the window takes as
  // a close) and waits up to `seconds`, then kills it. True when it ended
  // in time.
  bool stop(double seconds);
  std::string output() const;

 private:
  pid_t pid_ = -1;
  std::filesystem::path scratch_;
};

}  // namespace zelvoria::xkey
