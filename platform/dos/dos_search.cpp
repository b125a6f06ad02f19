// Directory searches. Entries come in name order after "." and "..", and a
// search goes on after the name its block holds, so deleting the entry just
// found does not upset it.
#include <algorithm>

#include "platform/dos/dos.h"
#include "platform/dos/dos_name.h"

namespace zelvoria {
namespace {

constexpr uint8_t kDriveC = 3;
constexpr uint8_t kSearchBits = 0x3F;
constexpr uint8_t kMatchedBits = kAttrHidden | kAttrSystem | kAttrDirectory;

// "." first, ".." next, then names in byte order.
int rank(std::string_view name) {
  if (name.empty()) return -1;  // before the first entry
  if (name == ".") return 0;
  if (name == "..") return 1;
  return 2;
}

bool after(std::string_view name, std::string_view last) {
  int a = rank(name), b = rank(last);
  return a != b ? a > b : name > last;
}

void fillFound(SearchBlock& block, const DosEntry& entry) {
  block.bytes[SearchBlock::kFoundAttribute] = entry.attributes;
  DosStamp stamp = dosStamp(entry.modified_time);
  block.setWord(SearchBlock::kTime, stamp.time);
  block.setWord(SearchBlock::kDate, stamp.date);
  uint32_t size = static_cast<uint32_t>(std::min<uint64_t>(entry.size_bytes, 0xFFFFFFFFu));
  block.setWord(SearchBlock::kFileSize, static_cast<uint16_t>(size & 0xFFFF));
  block.setWord(SearchBlock::kFileSize + 2, static_cast<uint16_t>(size >> 16));
  std::fill_n(block.bytes.begin() + SearchBlock::kName, SearchBlock::kNameBytes, 0);
  std::copy_n(entry.name.begin(), std::min(entry.name.size(), SearchBlock::kNameBytes - 1),
              block.bytes.begin() + SearchBlock::kName);
}

}  // namespace

int Dos::findFirst(std::string_view pattern, int attributes, SearchBlock& block) {
  block.bytes.fill(0);
  DosResult<DosName> parsed = paths_.parse(pattern.empty() ? "*.*" : pattern, current_, true);
  if (!parsed.ok() && parsed.error != dos_error::kFileNotFound) return parsed.error;
  DosResult<std::filesystem::path> host_folder = paths_.hostFolder(parsed.value.folder);
  if (!host_folder.ok()) return host_folder.error;
  // A name DOS would refuse, a bare folder name and the volume label all
  // find nothing.
  uint8_t wanted = static_cast<uint8_t>(attributes & kSearchBits);
  if (!parsed.ok() || parsed.value.name.empty() || wanted == kAttrVolumeLabel) {
    return dos_error::kNoMoreFiles;
  }

  auto known = std::find(searched_folders_.begin(), searched_folders_.end(), parsed.value.folder);
  std::size_t folder_id = static_cast<std::size_t>(known - searched_folders_.begin()) + 1;
  if (known == searched_folders_.end()) {
    if (searched_folders_.size() >= 0xFFFF) return dos_error::kGeneralFailure;
    searched_folders_.push_back(parsed.value.folder);
  }
  block.bytes[SearchBlock::kDrive] = kDriveC;
  FcbName fcb = fcbName(parsed.value.name);
  std::copy(fcb.begin(), fcb.end(), block.bytes.begin() + SearchBlock::kPattern);
  block.bytes[SearchBlock::kAttributes] = wanted;
  block.setWord(SearchBlock::kFolderId, static_cast<uint16_t>(folder_id));
  block.bytes[SearchBlock::kActive] = 1;
  return searchFrom(block);
}

int Dos::findNext(SearchBlock& block) {
  return searchFrom(block);
}

int Dos::searchFrom(SearchBlock& block) {
  uint16_t folder_id = block.word(SearchBlock::kFolderId);
  if (block.bytes[SearchBlock::kDrive] != kDriveC || block.bytes[SearchBlock::kActive] != 1 ||
      folder_id == 0 || folder_id > searched_folders_.size()) {
    return dos_error::kNoMoreFiles;
  }
  block.bytes[SearchBlock::kActive] = 0;  // set again below when an entry is found
  const DosFolder& folder = searched_folders_[folder_id - 1u];
  DosResult<std::filesystem::path> host_folder = paths_.hostFolder(folder);
  if (!host_folder.ok()) return dos_error::kNoMoreFiles;
  DosResult<std::vector<DosEntry>> listed = paths_.list(host_folder.value);
  if (!listed.ok()) return listed.error;

  uint8_t wanted = block.bytes[SearchBlock::kAttributes];
  std::vector<DosEntry> entries;
  if (!folder.empty() && (wanted & kAttrDirectory) != 0) {
    // The dot entries of a subfolder carry the times of the folder and its parent.
    DosFolder parent(folder.begin(), folder.end() - 1);
    const std::filesystem::path* places[] = {&host_folder.value, nullptr};
    DosResult<std::filesystem::path> parent_folder = paths_.hostFolder(parent);
    if (parent_folder.ok()) places[1] = &parent_folder.value;
    const char* names[] = {".", ".."};
    for (int i = 0; i < 2; ++i) {
      DosEntry dot;
      dot.name = names[i];
      dot.attributes = kAttrDirectory;
      HostEntry status;
      if (places[i] != nullptr && host_->status(*places[i], false, status) == 0) {
        dot.modified_time = status.modified_time;
      }
      entries.push_back(std::move(dot));
    }
  }
  entries.insert(entries.end(), std::make_move_iterator(listed.value.begin()),
                 std::make_move_iterator(listed.value.end()));

  FcbName pattern;
  std::copy_n(block.bytes.begin() + SearchBlock::kPattern, pattern.size(), pattern.begin());
  std::string last = block.name();
  for (const DosEntry& entry : entries) {
    if (!after(entry.name, last)) continue;
    if ((entry.attributes & kMatchedBits & ~wanted) != 0) continue;
    if (!fcbMatches(pattern, fcbName(entry.name))) continue;
    fillFound(block, entry);
    block.bytes[SearchBlock::kActive] = 1;
    return dos_error::kNone;
  }
  return dos_error::kNoMoreFiles;
}

}  // namespace zelvoria
