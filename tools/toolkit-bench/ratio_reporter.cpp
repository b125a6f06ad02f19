#include "ratio_reporter.h"

#include <cstdio>

namespace zelvoria::bench {

namespace {

constexpr const char* kLimitSuffix = " [limit]";

double toNanoseconds(double value, benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kSecond:
      return value * 1e9;
    case benchmark::kMillisecond:
      return value * 1e6;
    case benchmark::kMicrosecond:
      return value * 1e3;
    default:
      return value;
  }
}

}  // namespace

std::string limitName(const std::string& operation) {
  return operation + kLimitSuffix;
}

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    if (run.error_occurred) continue;
    // With repetitions the median stands for the benchmark; without, its
    // one run does.
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Aggregate && !median) continue;
    const std::string name = run.run_name.function_name;
    if (!ns_per_call_.count(name)) order_.push_back(name);
    if (median || !has_median_.count(name)) {
      ns_per_call_[name] = toNanoseconds(run.GetAdjustedRealTime(), run.time_unit);
    }
    if (median) has_median_.insert(name);
  }
}

void RatioReporter::Finalize() {
  std::FILE* out = stdout;
  std::fprintf(out, "\n%-34s %12s %12s %8s\n", "operation", "ns", "limit ns", "ratio");
  for (const std::string& name : order_) {
    const auto limit = ns_per_call_.find(limitName(name));
    if (limit == ns_per_call_.end()) continue;
    const double ns = ns_per_call_[name];
    std::fprintf(out, "%-34s %12.1f %12.1f %8.1f\n", name.c_str(), ns, limit->second,
                 limit->second > 0 ? ns / limit->second : 0.0);
  }
  ConsoleReporter::Finalize();
}

}  // namespace zelvoria::bench
