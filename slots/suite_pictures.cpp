#include "slots/suite_pictures.h"

namespace zelvoria {

namespace {

constexpr int kReadAccess = 0;
constexpr int kWriteAccess = 1;

// Creates `name` in the current folder holding `bytes`; a copy that fails on
// the way is deleted again.
bool WriteDosFile(Dos& dos, std::string_view name, const std::vector<uint8_t>& bytes) {
  const DosResult<int> created = dos.createText(name);
  if (!created.ok()) return false;
  dos.close(created.value);
  const DosResult<int> opened = dos.openHandle(name, kWriteAccess);
  bool written = opened.ok();
  if (written) {
    const DosResult<std::size_t> wrote = dos.writeHandle(opened.value, bytes);
    written = wrote.ok() && wrote.value == bytes.size();
    written = dos.close(opened.value) == 0 && written;
  }
  if (!written) dos.remove(name);
  return written;
}

PictureProvision Provide(Dos& dos, const SuitePictureReader& suite, std::string_view name) {
  const DosResult<int> existing = dos.openHandle(name, kReadAccess);
  if (existing.ok()) {
    dos.close(existing.value);
    return PictureProvision::kPresent;
  }
  // Only a name that is not there at all is filled in; a folder of that
  // name or a drive error is left as it is.
  if (existing.error != dos_error::kFileNotFound) return PictureProvision::kPresent;
  if (!suite) return PictureProvision::kNoSource;
  const std::optional<std::vector<uint8_t>> bytes = suite(name);
  if (!bytes || bytes->size() > kLargestSuitePicture) return PictureProvision::kNoSource;
  return WriteDosFile(dos, name, *bytes) ? PictureProvision::kCopied : PictureProvision::kRefused;
}

}  // namespace

std::vector<PictureProvision> ProvideSuitePictures(Dos& dos, const SuitePictureReader& suite,
                                                   std::span<const std::string_view> names) {
  std::vector<PictureProvision> result;
  result.reserve(names.size());
  for (std::string_view name : names) result.push_back(Provide(dos, suite, name));
  return result;
}

}  // namespace zelvoria
