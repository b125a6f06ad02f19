// Measures the window programs from outside, as a user at the display meets
// them: starts the real window program on $DISPLAY with a fresh home and
// drive C:, presses keys through XTest and watches the window's pixels
// through XShm. For each program it prints
//   key:     from a key pressed to the first change of the window's pixels,
//            median, 90 % and worst, and when the picture was still again
//            (settled);
//   idle:    the window process's share of a core and its wake-ups a
//            second over 3 s with no input, and its resident memory.
// Each measured key is answered by its opposite once the picture is still,
// so every press starts from the same screen.
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/xkey-latency/window_process.h"
#include "tools/xkey-latency/x_screen.h"

namespace {

using Clock = std::chrono::steady_clock;
using zelvoria::xkey::ProcessFigures;
using zelvoria::xkey::WindowProcess;
using zelvoria::xkey::XScreen;
namespace fs = std::filesystem;

// The budgets: one refresh at 60 Hz, a few frames at worst, idle as a
// program that waits for a key should be, and the window's memory.
constexpr double kMedianBudgetMs = 16;
constexpr double kWorstBudgetMs = 25;
constexpr double kIdleBudgetShare = 0.005;
constexpr double kRssBudgetMb = 74;

constexpr double kStillSeconds = 0.2;  // no pixel changed for this long
constexpr double kGiveUpStill = 3;     // a piece that keeps falling is never still
constexpr double kAnswerTimeout = 1;   // a press with no change after this is unanswered
constexpr double kIdleSeconds = 3;

struct Options {
  fs::path program = ZELVORIA_WINDOW_PROGRAM;
  int presses = 60;
  int poll_us = 200;  // sleep between two reads of the window
  bool every_figure = false;
  std::string only;
  fs::path shots;  // when set: the window before and after the first press, as PPM
};

struct Case {
  const char* what;
  std::vector<std::string> args;  // before --c
  std::function<void(const fs::path& drive)> prepare;
  std::vector<unsigned long> start;  // keys that lead to the screen measured
  unsigned long key;
  unsigned long back;         // brings the screen back
  bool waits_for_key = true;  // false: it plays on while no key comes
};

// The window's picture (32-bit pixels, blue in the low byte) as a PPM file.
void WriteShot(XScreen& screen, const fs::path& file) {
  const unsigned char* pixels = screen.capture();
  std::ofstream out(file, std::ios::binary);
  out << "P6\n" << screen.width() << " " << screen.height() << "\n255\n";
  const std::size_t row_bytes = screen.imageBytes() / static_cast<std::size_t>(screen.height());
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      const unsigned char* p = pixels + static_cast<std::size_t>(y) * row_bytes + 4 * x;
      out.put(static_cast<char>(p[2])).put(static_cast<char>(p[1])).put(static_cast<char>(p[0]));
    }
  }
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The switcher's drive: three candidates, the sound on or off.
void KivetraDrive(const fs::path& drive, bool quiet) {
  for (const char* name : {"AUTOEXEC.BAT", "AUTOEXEC.BA1", "AUTOEXEC.001"}) {
    std::ofstream(drive / name) << "REM\r\n";
  }
  std::ofstream(drive / "SOUNDNF.KVT") << (quiet ? "1" : "0");
}

class Watcher {
 public:
  Watcher(XScreen& screen, int poll_us) : screen_(screen), poll_us_(poll_us) {}

  // Polls until no pixel changed for `still` seconds or `give_up` passed;
  // returns the time of the last change, counted from `from`.
  double waitStill(double still, double give_up, Clock::time_point from) {
    remember();
    const auto start = Clock::now();
    auto last_change = start;
    while (secondsSince(last_change) < still && secondsSince(start) < give_up) {
      pause();
      if (differs()) {
        last_change = Clock::now();
        remember();
      }
    }
    return std::chrono::duration<double>(last_change - from).count();
  }

  // Presses `key` and polls until the pixels differ from before it; the time
  // from the press to the change, or a negative number when none came.
  double timePress(unsigned long key, Clock::time_point& pressed) {
    remember();
    pressed = Clock::now();
    screen_.press(key);
    while (secondsSince(pressed) < kAnswerTimeout) {
      if (differs()) return secondsSince(pressed);
      pause();
    }
    return -1;
  }

 private:
  void remember() {
    const unsigned char* now = screen_.capture();
    last_.assign(now, now + screen_.imageBytes());
  }
  bool differs() { return std::memcmp(screen_.capture(), last_.data(), last_.size()) != 0; }
  void pause() const {
    if (poll_us_ > 0) std::this_thread::sleep_for(std::chrono::microseconds(poll_us_));
  }

  XScreen& screen_;
  int poll_us_;
  std::vector<unsigned char> last_;
};

struct Result {
  std::vector<double> key_ms;
  std::vector<double> settled_ms;
  int unanswered = 0;
  double idle_share = 0;
  double idle_tick_share = 0;
  double wakes = 0;
  double main_wakes = 0;
  double rss_mb = 0;
  double peak_rss_mb = 0;
  double close_ms = 0;
  bool closed = false;
};

double at(std::vector<double> v, double share) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(share * static_cast<double>(v.size())))];
}

void PrintHeader() {
  std::printf("%-20s %-31s %8s  %-34s %-13s %6s\n", "", "key to first change, ms", "settled",
              "idle: 3 s with no input", "memory, MB", "close");
  std::printf("%-20s %6s %6s %6s %4s %5s %8s  %6s %7s %8s %10s %6s %6s %6s\n", "program", "median",
              "90 %", "worst", "n", "miss", "median", "% core", "(ticks)", "wakes/s", "(machine)",
              "RSS", "peak", "ms");
}

// Prints one program's line; false when a figure is over its budget (named
// at the end of the line).
bool Report(const Case& c, const Result& r, bool every_figure) {
  if (every_figure) {
    std::printf("%-20s", c.what);
    for (double v : r.key_ms) std::printf(" %.1f", v);
    std::printf("\n");
  }
  if (r.key_ms.empty()) {
    std::printf("%-20s no answer to any of %d presses\n", c.what, r.unanswered);
    return false;
  }
  const double median = at(r.key_ms, 0.5);
  const double worst = at(r.key_ms, 1.0);
  std::string over;
  if (median > kMedianBudgetMs) over += " median";
  if (worst > kWorstBudgetMs) over += " worst";
  if (r.unanswered > 0) over += " unanswered";
  if (c.waits_for_key && r.idle_share > kIdleBudgetShare) over += " idle";
  if (r.peak_rss_mb > kRssBudgetMb) over += " memory";
  if (!r.closed) over += " close";
  std::printf(
      "%-20s %6.1f %6.1f %6.1f %4zu %5d %8.1f  %5.2f%s %7.2f %8.1f %10.1f %6.1f %6.1f %6.0f%s\n",
      c.what, median, at(r.key_ms, 0.9), worst, r.key_ms.size(), r.unanswered,
      at(r.settled_ms, 0.5), 100 * r.idle_share, c.waits_for_key ? " " : "*",
      100 * r.idle_tick_share, r.wakes, r.main_wakes, r.rss_mb, r.peak_rss_mb, r.close_ms,
      over.empty() ? "" : ("  over budget:" + over).c_str());
  return over.empty();
}

// Measures a running window program.
void Measure(const Case& c, const Options& options, XScreen& screen, WindowProcess& window,
             Result& r) {
  if (!screen.watchWindowOf(window.pid(), 10)) {
    throw std::runtime_error("no window came within 10 s");
  }
  Watcher watcher(screen, options.poll_us);
  watcher.waitStill(0.5, 10, Clock::now());
  for (unsigned long key : c.start) {
    screen.press(key);
    watcher.waitStill(0.3, 5, Clock::now());
  }
  for (int i = 0; i < options.presses; ++i) {
    watcher.waitStill(kStillSeconds, kGiveUpStill, Clock::now());
    const fs::path shot = options.shots / c.args.front();
    if (i == 0 && !options.shots.empty()) WriteShot(screen, shot.string() + "-before.ppm");
    Clock::time_point pressed;
    const double answer = watcher.timePress(c.key, pressed);
    if (answer < 0) {
      ++r.unanswered;
    } else {
      r.key_ms.push_back(1000 * answer);
      r.settled_ms.push_back(1000 * watcher.waitStill(kStillSeconds, kGiveUpStill, pressed));
    }
    if (i == 0 && !options.shots.empty()) WriteShot(screen, shot.string() + "-after.ppm");
    screen.press(c.back);
  }
  watcher.waitStill(kStillSeconds, kGiveUpStill, Clock::now());
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  if (!window.running()) throw std::runtime_error("the window program ended");
  const ProcessFigures before = window.figures();
  const auto idle_start = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(kIdleSeconds));
  const ProcessFigures idle = window.figures().since(before);
  const double wall = secondsSince(idle_start);
  r.idle_share = idle.cpu_seconds / wall;
  r.idle_tick_share = idle.tick_seconds / wall;
  r.wakes = static_cast<double>(idle.voluntary_switches) / wall;
  r.main_wakes = static_cast<double>(idle.main_thread_switches) / wall;
  r.rss_mb = static_cast<double>(idle.rss_kb) / 1024;
  r.peak_rss_mb = static_cast<double>(idle.peak_rss_kb) / 1024;
  const auto close_start = Clock::now();
  r.closed = window.stop(1.0);
  r.close_ms = 1000 * secondsSince(close_start);
}

// Runs one case on a fresh scratch folder; throws std::runtime_error, with
// what the program said, when it cannot be measured.
Result RunCase(const Case& c, const Options& options, XScreen& screen) {
  const fs::path scratch = fs::temp_directory_path() /
                           ("xkey-latency-" + std::to_string(getpid()) + "-" + c.args.front());
  fs::remove_all(scratch);
  fs::create_directories(WindowProcess::driveOf(scratch));
  if (c.prepare) c.prepare(WindowProcess::driveOf(scratch));
  Result r;
  std::string failure;
  {
    WindowProcess window(options.program, c.args, scratch);
    try {
      Measure(c, options, screen, window, r);
    } catch (const std::runtime_error& error) {
      window.stop(1.0);
      failure = error.what() + std::string("\n") + window.output();
    }
  }
  fs::remove_all(scratch);
  if (!failure.empty()) throw std::runtime_error(failure);
  return r;
}

const char* kUsage =
    "usage: xkey-latency [--program PATH] [--presses N] [--poll-us N] [--all]\n"
    "                    [--shots DIR] [NAME]\n"
    "  Starts the window program (default: this build's zelvoria) on $DISPLAY for dorvane,\n"
    "  kivetra, shell (the start menu), stackrum and corrazo, or only NAME; presses keys with\n"
    "  XTest and reads the window with XShm. --all prints every press's figure too;\n"
    "  --shots writes the window before and after the first press into DIR (PPM).\n"
    "  Columns: '(ticks)' is the idle share from /proc/PID/stat's clock ticks, 10 ms each;\n"
    "  '(machine)' the wake-ups of the thread that runs the program alone; '*' a program that\n"
    "  plays on without input (a falling piece), not idle; 'close' ms from SIGTERM to its end.\n"
    "  Exit status 1 when a figure is over its budget, 2 when it could not measure.\n";

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    const bool has_value = i + 1 < argc;
    if (word == "--all") {
      options.every_figure = true;
    } else if (word == "--program" && has_value) {
      options.program = argv[++i];
    } else if (word == "--presses" && has_value) {
      options.presses = std::max(1, std::atoi(argv[++i]));
    } else if (word == "--shots" && has_value) {
      options.shots = argv[++i];
      fs::create_directories(options.shots);
    } else if (word == "--poll-us" && has_value) {
      options.poll_us = std::max(0, std::atoi(argv[++i]));
    } else if (word.rfind("--", 0) != 0 && options.only.empty()) {
      options.only = word;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  const std::vector<Case> cases = {
      {"Dorvane arrows", {"dorvane"}, nullptr, {}, XK_Right, XK_Left},
      {"Kivetra Down",
       {"kivetra"},
       [](const fs::path& drive) { KivetraDrive(drive, false); },
       {XK_a},
       XK_Down,
       XK_Up},
      // Its Down plays a sound effect before the bar moves.
      {"Kivetra Down, quiet",
       {"kivetra"},
       [](const fs::path& drive) { KivetraDrive(drive, true); },
       {XK_a},
       XK_Down,
       XK_Up},
      {"start menu Down", {"shell"}, nullptr, {}, XK_Down, XK_Up},
      {"Stackrum move", {"stackrum"}, nullptr, {XK_0}, XK_Left, XK_Right, false},
      {"Corrazo Odds", {"corrazo"}, nullptr, {}, XK_o, XK_space},
  };
  try {
    XScreen screen;
    PrintHeader();
    bool all_within = true;
    bool all_measured = true;
    bool any = false;
    for (const Case& c : cases) {
      if (!options.only.empty() && options.only != c.args.front()) continue;
      any = true;
      try {
        all_within = Report(c, RunCase(c, options, screen), options.every_figure) && all_within;
      } catch (const std::runtime_error& error) {
        std::printf("%-20s not measured: %s\n", c.what, error.what());
        all_measured = false;
      }
      std::fflush(stdout);
    }
    if (!any) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    if (!all_measured) return 2;
    return all_within ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "xkey-latency: %s\n", error.what());
    return 2;
  }
}
