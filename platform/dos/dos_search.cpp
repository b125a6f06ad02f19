// Directory searches. Entries come in name order after "." and "..", and a
// search goes on after the name its block holds, so deleting the entry just
// found does not upset it. A search reads its folder once and goes through
// that listing, so that searching N entries costs N steps, not N readings.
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
  if (DosResult<const SearchListing*> listing = makeListing(block, host_folder.value, true);
      !listing.ok()) {
    block.bytes[SearchBlock::kActive] = 0;
    return listing.error;
  }
  return searchFrom(block);
}

DosResult<const Dos::SearchListing*> Dos::makeListing(SearchBlock& block,
                                                      const std::filesystem::path& host_folder,
                                                      bool read_now) {
  HostEntry status;
  if (int error = host_->status(host_folder, false, status); error != 0) {
    return {nullptr, dos_error::fromHost(error, dos_error::kPathNotFound)};
  }
  const uint64_t changes = paths_.changes();
  DosResult<DosPaths::Candidates> names =
      read_now ? paths_.readCandidates(host_folder) : paths_.candidates(host_folder);
  if (!names.ok()) return {nullptr, names.error};
  if (++last_listing_id_ == 0) last_listing_id_ = 1;  // 0 names no listing
  SearchListing& listing = listings_[last_listing_id_ % kKeptListings];
  listing = {last_listing_id_, host_folder, std::move(names.value), status.modified_ns, changes};
  block.setWord(SearchBlock::kListing, listing.id);
  return {&listing, dos_error::kNone};
}

const Dos::SearchListing* Dos::currentListing(const SearchBlock& block) const {
  const uint16_t id = block.word(SearchBlock::kListing);
  const SearchListing& listing = listings_[id % kKeptListings];
  if (id == 0 || listing.id != id || listing.changes != paths_.changes()) return nullptr;
  HostEntry status;
  if (host_->status(listing.host_folder, false, status) != 0 ||
      status.kind != HostEntryKind::kDirectory || status.modified_ns != listing.modified_ns) {
    return nullptr;
  }
  return &listing;
}

int Dos::findNext(SearchBlock& block) {
  return searchFrom(block);
}

int Dos::searchFrom(SearchBlock& block) {
  if (work_) work_(kSearchStepSeconds);
  uint16_t folder_id = block.word(SearchBlock::kFolderId);
  if (block.bytes[SearchBlock::kDrive] != kDriveC || block.bytes[SearchBlock::kActive] != 1 ||
      folder_id == 0 || folder_id > searched_folders_.size()) {
    return dos_error::kNoMoreFiles;
  }
  block.bytes[SearchBlock::kActive] = 0;  // set again below when an entry is found
  const DosFolder& folder = searched_folders_[folder_id - 1u];
  const SearchListing* listing = currentListing(block);
  if (listing == nullptr) {
    // The folder changed since it was read (or the listing was given up
    // for newer searches): read it again, once.
    DosResult<std::filesystem::path> host_folder = paths_.hostFolder(folder);
    if (!host_folder.ok()) return dos_error::kNoMoreFiles;
    DosResult<const SearchListing*> made = makeListing(block, host_folder.value, false);
    if (!made.ok()) return made.error;
    listing = made.value;
  }
  const std::filesystem::path& host_folder = listing->host_folder;
  FcbName pattern;
  std::copy_n(block.bytes.begin() + SearchBlock::kPattern, pattern.size(), pattern.begin());
  uint8_t wanted = block.bytes[SearchBlock::kAttributes];
  std::string last = block.name();
  auto take = [&](const DosEntry& entry) {
    if ((entry.attributes & kMatchedBits & ~wanted) != 0) return false;
    if (!fcbMatches(pattern, fcbName(entry.name))) return false;
    fillFound(block, entry);
    block.bytes[SearchBlock::kActive] = 1;
    return true;
  };

  if (!folder.empty() && (wanted & kAttrDirectory) != 0) {
    // The dot entries of a subfolder carry the times of the folder and its parent.
    DosResult<std::filesystem::path> parent =
        paths_.hostFolder(DosFolder(folder.begin(), folder.end() - 1));
    for (const char* name : {".", ".."}) {
      if (!after(name, last)) continue;
      DosEntry dot;
      dot.name = name;
      dot.attributes = kAttrDirectory;
      const std::filesystem::path& place = dot.name == "." ? host_folder : parent.value;
      HostEntry status;
      if ((dot.name == "." || parent.ok()) && host_->status(place, false, status) == 0) {
        dot.modified_time = status.modified_time;
      }
      if (take(dot)) return dos_error::kNone;
    }
  }

  const std::vector<DosCandidate>& names = *listing->names;
  auto next = names.begin();
  if (rank(last) == 2) {
    next = std::upper_bound(names.begin(), names.end(), last,
                            [](const std::string& name, const DosCandidate& candidate) {
                              return name < candidate.name;
                            });
  }
  // Only entries whose names match are looked at on the host.
  for (; next != names.end(); ++next) {
    if (!fcbMatches(pattern, fcbName(next->name))) continue;
    DosEntry entry;
    if (paths_.resolve(host_folder, *next, entry) != DosVisibility::kVisible) continue;
    if (take(entry)) return dos_error::kNone;
  }
  return dos_error::kNoMoreFiles;
}

}  // namespace zelvoria
