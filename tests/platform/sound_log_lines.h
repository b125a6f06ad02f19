// Reads the machine's sound log back: the tones and the music strings of a
// run, in order, without their times.
#pragma once

#include <string>
#include <vector>

namespace zelvoria::testing {

// Tones as "freq ticks".
inline std::vector<std::string> TonesIn(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (const std::string& line : log) {
    const auto at = line.find(" tone ");
    if (at != std::string::npos) out.push_back(line.substr(at + 6));
  }
  return out;
}

// Music strings played.
inline std::vector<std::string> MusicIn(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (const std::string& line : log) {
    const auto at = line.find(" play \"");
    if (at != std::string::npos) out.push_back(line.substr(at + 7, line.size() - at - 8));
  }
  return out;
}

}  // namespace zelvoria::testing
