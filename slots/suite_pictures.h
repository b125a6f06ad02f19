// The suite's own pictures for a start-up folder that lacks them. The game
// reads its seven picture files from the start-up folder; where a name is
// missing there, the suite's picture of that name is copied in before the
// pictures are loaded. A file already in the folder is replaced only when it
// is too short to be a picture (an empty one), so a picture the user put
// there wins. A copy is written beside and renamed into place, so the name
// holds the whole picture or nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"

namespace zelvoria {

// Gives the bytes of the suite's own picture `name`, or nothing when the
// suite has none. The program is handed one and never looks on the host
// itself.
using SuitePictureReader = std::function<std::optional<std::vector<uint8_t>>(std::string_view)>;

// A suite picture larger than this is not one of ours and is not copied.
inline constexpr std::size_t kLargestSuitePicture = std::size_t{1} << 20;

// How one name fared.
enum class PictureProvision {
  kPresent,   // the start-up folder has a picture (or a folder) of that name; left alone
  kCopied,    // the suite's picture was copied in
  kNoSource,  // the suite has no such picture (or an unusable one)
  kRefused,   // the drive refused the copy: no picture under the name, nothing beside
};

// For each name: copies the suite's picture to the current folder of `dos`
// when no file of that name (in any case) is there, or one too short to be
// a picture. An empty reader copies nothing.
std::vector<PictureProvision> ProvideSuitePictures(Dos& dos, const SuitePictureReader& suite,
                                                   std::span<const std::string_view> names);

}  // namespace zelvoria
