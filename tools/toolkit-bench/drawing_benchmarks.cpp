#include "drawing_benchmarks.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/machine.h"
#include "platform/video/display.h"
#include "ratio_reporter.h"
#include "toolkit/planar_drawing.h"

namespace zelvoria::bench {

namespace {

// A machine in the 640 x 350 mode with the toolkit drawing on page 0.
struct Screen {
  Screen() {
    Registers regs;
    regs.ax = 0x0010;
    machine.interrupt(0x10, regs);
  }
  HeadlessHost host;
  Machine machine{host, MachineConfig{}};
  PlanarDrawing draw{machine};
};

struct Operation {
  const char* name;
  void (*run)(Screen& screen, int foreground, int background);
  // Display bytes of one plane the operation writes; 0: count them.
  int fixed_bytes = 0;
  bool copies = false;  // the limit is a memcpy, not a memset
};

const std::string kEightyCharacters(80, 'W');

const Operation kOperations[] = {
    {"PanelBox full screen",
     [](Screen& s, int fg, int) { s.draw.PanelBox(0, 0, 639, 349, 0, fg, 0, 0); }},
    {"TextAt 80 characters",
     [](Screen& s, int fg, int bg) { s.draw.TextAt(kEightyCharacters, 0, 100, fg, bg); }},
    {"TextAt 80 characters at x 3",
     [](Screen& s, int fg, int bg) { s.draw.TextAt(kEightyCharacters, 3, 100, fg, bg); }},
    {"PlaneLine screen diagonal",
     [](Screen& s, int fg, int) { s.draw.PlaneLine(0, 0, 639, 349, fg); }},
    {"PlaneLine steep diagonal",
     [](Screen& s, int fg, int) { s.draw.PlaneLine(0, 0, 349, 349, fg); }},
    {"PlaneLine horizontal",
     [](Screen& s, int fg, int) { s.draw.PlaneLine(0, 175, 639, 175, fg); }},
    {"page copy", [](Screen& s, int, int) { s.machine.display().copyPage(0, 1); },
     Display::kGraphicsPageBytes, true},
};

// Bytes of plane 0 that drawing in colour 15 on a black screen changes.
int bytesWritten(const Operation& op) {
  if (op.fixed_bytes != 0) return op.fixed_bytes;
  Screen screen;
  op.run(screen, 15, 15);
  const uint8_t* plane = static_cast<const Ega&>(screen.machine.display().ega()).plane(0);
  int count = 0;
  for (std::size_t i = 0; i < Ega::kPlaneBytes; ++i) count += plane[i] != 0;
  return count;
}

void runOperation(benchmark::State& state, const Operation& op, int bytes) {
  Screen screen;
  int colour = 0;
  for (auto _ : state) {
    op.run(screen, colour, 15 - colour);
    colour = (colour + 1) & 15;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes * Ega::kPlaneCount);
  state.counters["display bytes"] = bytes;
}

void runLimit(benchmark::State& state, bool copies, int bytes) {
  std::array<std::vector<uint8_t>, Ega::kPlaneCount> planes;
  for (auto& plane : planes) plane.assign(Ega::kPlaneBytes, 0);
  int colour = 0;
  for (auto _ : state) {
    for (auto& plane : planes) {
      if (copies) {
        std::memcpy(plane.data() + Display::kGraphicsPageBytes, plane.data(),
                    static_cast<std::size_t>(bytes));
      } else {
        std::memset(plane.data(), colour, static_cast<std::size_t>(bytes));
      }
      benchmark::DoNotOptimize(plane.data());
    }
    benchmark::ClobberMemory();
    colour ^= 0xFF;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes * Ega::kPlaneCount);
}

}  // namespace

void registerDrawingBenchmarks() {
  for (const Operation& op : kOperations) {
    const int bytes = bytesWritten(op);
    benchmark::RegisterBenchmark(
        op.name, [&op, bytes](benchmark::State& state) { runOperation(state, op, bytes); });
    benchmark::RegisterBenchmark(
        limitName(op.name).c_str(),
        [copies = op.copies, bytes](benchmark::State& state) { runLimit(state, copies, bytes); });
  }
}

}  // namespace zelvoria::bench
