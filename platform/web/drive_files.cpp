#include "platform/web/drive_files.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <system_error>

namespace zelvoria {
namespace {

std::string folded(const std::filesystem::path& name) {
  std::string text = name.filename().string();
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

std::vector<std::filesystem::path> provideMissingFiles(const std::filesystem::path& from,
                                                       const std::filesystem::path& to) {
  std::vector<std::filesystem::path> copied;
  std::error_code error;
  std::set<std::string> present;
  for (const auto& entry : std::filesystem::directory_iterator(to, error)) {
    present.insert(folded(entry.path()));
  }
  if (error) return copied;
  std::vector<std::filesystem::path> offered;
  for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
    if (entry.is_regular_file(error)) offered.push_back(entry.path());
  }
  std::sort(offered.begin(), offered.end());
  for (const auto& source : offered) {
    if (present.contains(folded(source))) continue;
    std::error_code copy_error;
    if (std::filesystem::copy_file(source, to / source.filename(), copy_error)) {
      copied.push_back(source.filename());
      present.insert(folded(source));
    }
  }
  return copied;
}

}  // namespace zelvoria
