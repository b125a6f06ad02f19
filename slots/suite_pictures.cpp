#include "slots/suite_pictures.h"

namespace zelvoria {

namespace {

constexpr int kReadAccess = 0;
constexpr int kWriteAccess = 1;

// A PCX picture starts with a 128-byte header: a shorter file cannot be one
// (an empty one is what a copy cut short by a kill used to leave).
constexpr std::size_t kPictureHeaderBytes = 128;

// Where a copy is written before it takes its name: a name the game never
// reads, so a copy cut short never stands for a picture.
constexpr std::string_view kCopyName = "CORRAZO.$$$";

// Creates kCopyName in the current folder holding `bytes`.
bool WriteCopy(Dos& dos, const std::vector<uint8_t>& bytes) {
  const DosResult<int> created = dos.createText(kCopyName);
  if (!created.ok()) return false;
  dos.close(created.value);
  const DosResult<int> opened = dos.openHandle(kCopyName, kWriteAccess);
  if (!opened.ok()) return false;
  const DosResult<std::size_t> wrote = dos.writeHandle(opened.value, bytes);
  const bool written = wrote.ok() && wrote.value == bytes.size();
  return dos.close(opened.value) == 0 && written;
}

// Copies `bytes` in under `name`, in place of a file there that cannot be a
// picture (`replace`). The name only ever holds the whole copy: it is
// written beside and renamed into place.
bool CopyIn(Dos& dos, std::string_view name, const std::vector<uint8_t>& bytes, bool replace) {
  dos.remove(kCopyName);  // what an earlier run may have left
  bool copied = WriteCopy(dos, bytes);
  if (copied && replace) copied = dos.remove(name) == 0;
  if (copied) copied = dos.rename(kCopyName, name) == 0;
  if (!copied) dos.remove(kCopyName);
  return copied;
}

// True when the open file holds at least a picture header.
bool HoldsAHeader(Dos& dos, int handle) {
  std::vector<uint8_t> header(kPictureHeaderBytes);
  const DosResult<std::size_t> got = dos.readHandle(handle, header);
  return !got.ok() || got.value == header.size();
}

PictureProvision Provide(Dos& dos, const SuitePictureReader& suite, std::string_view name) {
  const DosResult<int> existing = dos.openHandle(name, kReadAccess);
  bool replace = false;
  if (existing.ok()) {
    // A file that cannot be a picture is replaced; anything else is the
    // user's and stays (a file that cannot be read stays too).
    replace = !HoldsAHeader(dos, existing.value);
    dos.close(existing.value);
    if (!replace) return PictureProvision::kPresent;
  } else if (existing.error != dos_error::kFileNotFound) {
    // Only a name that is not there at all is filled in; a folder of that
    // name or a drive error is left as it is.
    return PictureProvision::kPresent;
  }
  if (!suite) return PictureProvision::kNoSource;
  const std::optional<std::vector<uint8_t>> bytes = suite(name);
  if (!bytes || bytes->size() > kLargestSuitePicture) return PictureProvision::kNoSource;
  return CopyIn(dos, name, *bytes, replace) ? PictureProvision::kCopied
                                            : PictureProvision::kRefused;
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
