#include "slots/suite_pictures.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

namespace zelvoria {

namespace {

constexpr int kReadAccess = 0;
constexpr int kWriteAccess = 1;

std::optional<std::vector<uint8_t>> ReadSuiteFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kLargestSuitePicture) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Creates `name` in the current folder holding `bytes`; a copy that fails on
// the way is deleted again.
bool WriteDosFile(Dos& dos, std::string_view name, const std::vector<uint8_t>& bytes) {
  const DosResult<int> created = dos.createText(name);
  if (!created.ok()) return false;
  dos.close(created.value);
  const DosResult<int> opened = dos.openHandle(name, kWriteAccess);
  bool written = opened.ok();
  if (written) {
    written = dos.writeHandle(opened.value, bytes).ok();
    written = dos.close(opened.value) == 0 && written;
  }
  if (!written) dos.remove(name);
  return written;
}

PictureProvision Provide(Dos& dos, const std::filesystem::path& folder, std::string_view name) {
  const DosResult<int> existing = dos.openHandle(name, kReadAccess);
  if (existing.ok()) {
    dos.close(existing.value);
    return PictureProvision::kPresent;
  }
  // Only a name that is not there at all is filled in; a folder of that
  // name or a drive error is left as it is.
  if (existing.error != dos_error::kFileNotFound) return PictureProvision::kPresent;
  if (folder.empty()) return PictureProvision::kNoSource;
  const std::optional<std::vector<uint8_t>> bytes = ReadSuiteFile(folder / std::string(name));
  if (!bytes) return PictureProvision::kNoSource;
  return WriteDosFile(dos, name, *bytes) ? PictureProvision::kCopied : PictureProvision::kRefused;
}

}  // namespace

std::vector<PictureProvision> ProvideSuitePictures(Dos& dos, const std::filesystem::path& folder,
                                                   std::span<const std::string_view> names) {
  std::vector<PictureProvision> result;
  result.reserve(names.size());
  for (std::string_view name : names) result.push_back(Provide(dos, folder, name));
  return result;
}

}  // namespace zelvoria
