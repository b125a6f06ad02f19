#include "apps/suite_data.h"

#include <array>
#include <fstream>
#include <iterator>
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

std::optional<std::vector<uint8_t>> ReadSuiteFile(const std::filesystem::path& folder,
                                                  std::string_view name, std::uintmax_t largest) {
  if (folder.empty() || name.empty() || name == "." || name == ".." ||
      name.find_first_of("/\\") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::filesystem::path path = folder / std::filesystem::path(name);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > largest) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad() || bytes.size() > largest) return std::nullopt;
  return bytes;
}

}  // namespace zelvoria
