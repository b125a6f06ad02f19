// Prints the benchmark table and then each operation's ratio to its limit.
#include <benchmark/benchmark.h>

#include "drawing_benchmarks.h"
#include "ratio_reporter.h"

int main(int argc, char** argv) {
  zelvoria::bench::registerDrawingBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  zelvoria::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
