#include "apps/suite_data.h"

#include <array>
#include <system_error>

namespace zelvoria {

std::filesystem::path SuiteDataFolderFor(const std::filesystem::path& executable) {
  const std::filesystem::path above = executable.parent_path().parent_path();
  const std::array<std::filesystem::path, 2> candidates = {above / "share" / "zelvoria",
                                                           above / "assets"};
  for (const std::filesystem::path& folder : candidates) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return folder;
  }
  return {};
}

std::filesystem::path SuiteDataFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return SuiteDataFolderFor(self);
}

}  // namespace zelvoria
