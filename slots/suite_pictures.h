// The suite's own pictures for a start-up folder that lacks them. The game
// reads its seven picture files from the start-up folder; where a name is
// missing there, the suite's picture of that name is copied in before the
// pictures are loaded. A file already in the folder is never replaced, so a
// picture the user put there wins.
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
  kPresent,   // the start-up folder has it (or a folder of that name); left alone
  kCopied,    // the suite's picture was copied in
  kNoSource,  // the suite has no such picture (or an unusable one)
  kRefused,   // the drive refused the copy; nothing is left behind
};

// For each name: copies the suite's picture to the current folder of `dos`
// when no file of that name (in any case) is there. An empty reader copies
// nothing.
std::vector<PictureProvision> ProvideSuitePictures(Dos& dos, const SuitePictureReader& suite,
                                                   std::span<const std::string_view> names);

}  // namespace zelvoria
