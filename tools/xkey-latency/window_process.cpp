/*
 * Starts a program as a child process, measures it from outside and ends it. The constructor forks
 * and execs; figures() samples /proc for that pid, and since() subtracts an earlier sample to give
 * the cost of the time between. All of this hangs on pid_, which running() and stop() set to -1
 * once the child is reaped, so samples must be taken before that.
 */
#include "tools/xkey-latency/window_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace zelvoria::xkey {
namespace {

// Field `index` (1-based, as proc(5) counts) of /proc/PID/stat, after the
// command name in parentheses, which may hold spaces.
long statField(const std::filesystem::path& stat, int index) {
  std::ifstream in(stat);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  // Past ") " the text begins at field 3, so the loop counts from 3: index 14 reads twelve words
  // and leaves the last in `field`.
  std::istringstream rest(text.substr(close + 2));
  std::string field;
  for (int i = 3; i <= index && rest >> field; ++i) {
  }
  return std::stol(field);
}

// The number after "NAME:" in a /proc status file, 0 when missing.
long statusValue(const std::filesystem::path& status, const std::string& name) {
  std::ifstream in(status);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(name + ":", 0) == 0) return std::stol(line.substr(name.size() + 1));
  }
  return 0;
}

}  // namespace

WindowProcess::WindowProcess(const std::filesystem::path& program,
                             const std::vector<std::string>& args,
                             const std::filesystem::path& scratch)
    : scratch_(scratch) {
  const std::filesystem::path home = scratch / "home";
  std::filesystem::create_directories(home);
  std::vector<std::string> words = {program.string()};
  words.insert(words.end(), args.begin(), args.end());
  words.push_back("--c");
  words.push_back(driveOf(scratch).string());
  // argv points into the strings of `words`, which must be complete first: a later push_back could
  // move them.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string output = (scratch / "output.txt").string();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
      // Both descriptors share one file offset, so output and errors do not overwrite each other.
      dup2(fd, 1);
      dup2(fd, 2);
      close(fd);
    }
    execv(argv[0], argv.data());
    // Reached only when execv failed, which the parent sees as an early end in running(). _exit
    // skips the exit handlers and stdio buffers copied from the parent.
    _exit(127);
  }
}

WindowProcess::~WindowProcess() {
  if (pid_ > 0) stop(2.0);
}

bool WindowProcess::running() {
  if (pid_ <= 0) return false;
  int status = 0;
  // Gives 0 while the child lives and its pid once it has ended. That reaps it and frees the
  // number for reuse, so pid_ is cleared.
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    pid_ = -1;
    return false;
  }
  return true;
}

ProcessFigures WindowProcess::figures() const {
  ProcessFigures f;
  const std::filesystem::path proc = "/proc/" + std::to_string(pid_);
  const double tick = 1.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  // User and system time: at 100 ticks a second, 200 and 50 ticks give 2.5 s.
  f.tick_seconds =
      static_cast<double>(statField(proc / "stat", 14) + statField(proc / "stat", 15)) * tick;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(proc / "task", error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long run_ns = 0;
    if (schedstat >> run_ns) f.cpu_seconds += static_cast<double>(run_ns) / 1e9;
    const long switches = statusValue(task.path() / "status", "voluntary_ctxt_switches");
    f.voluntary_switches += switches;
    if (task.path().filename() == std::to_string(pid_)) f.main_thread_switches = switches;
    f.tasks[task.path().filename().string()] =
        TaskFigures{static_cast<double>(run_ns) / 1e9, switches};
  }
  f.rss_kb = statusValue(proc / "status", "VmRSS");
  f.peak_rss_kb = statusValue(proc / "status", "VmHWM");
  return f;
}

ProcessFigures ProcessFigures::since(const ProcessFigures& before) const {
  ProcessFigures d;
  d.tick_seconds = tick_seconds - before.tick_seconds;
  d.main_thread_switches = main_thread_switches - before.main_thread_switches;
  // Memory is a level, not a running count, so the later value stands.
  d.rss_kb = rss_kb;
  d.peak_rss_kb = peak_rss_kb;
  for (const auto& [id, now] : tasks) {
    const auto was = before.tasks.find(id);
    // A thread at 2.0 s that stood at 1.5 adds 0.5; one not in `before` starts from zeros and adds
    // 2.0.
    const TaskFigures start = was == before.tasks.end() ? TaskFigures{} : was->second;
    d.cpu_seconds += now.cpu_seconds - start.cpu_seconds;
    d.voluntary_switches += now.voluntary_switches - start.voluntary_switches;
  }
  return d;
}

bool WindowProcess::stop(double seconds) {
  // Comes before the signal because it may set pid_ to -1, and kill(-1, ...) addresses every
  // process the caller may signal.
  if (!running()) return true;
  kill(pid_, SIGTERM);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < give_up) {
    if (!running()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid_, SIGKILL);
  // SIGKILL cannot be caught, so this wait needs no time limit; it also reaps the child.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  return false;
}

std::string WindowProcess::output() const {
  std::ifstream in(scratch_ / "output.txt");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace zelvoria::xkey
