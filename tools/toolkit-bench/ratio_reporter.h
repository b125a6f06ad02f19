// Console output of Google Benchmark followed by one line per measured
// operation: its time (the median when repeated), the time of its
// memory-speed limit and the ratio.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace zelvoria::bench {

// The name a limit benchmark carries next to its operation's name.
std::string limitName(const std::string& operation);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override;
  void Finalize() override;

 private:
  std::vector<std::string> order_;
  std::map<std::string, double> ns_per_call_;
  std::set<std::string> has_median_;
};

}  // namespace zelvoria::bench
