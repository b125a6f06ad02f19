// Replaces a file of the user's (the window settings) so that a crash or a
// power cut leaves the old text or the whole new one: the new text is
// written beside it, flushed, renamed into place and the folder flushed.
// A symbolic link stays a link: the file it points at is replaced.
#pragma once

#include <filesystem>
#include <string_view>

namespace zelvoria {

// The file that `path` names once its symbolic links are followed (itself
// when it is none; a link to a missing file gives that missing file).
std::filesystem::path linkTarget(const std::filesystem::path& path);

// Puts `text` in place of the file `path` (or its link's target), keeping
// its permissions. Throws std::runtime_error naming the file and reason;
// the old file is then as it was.
void replaceFileDurably(const std::filesystem::path& path, std::string_view text);

}  // namespace zelvoria
