// Files the suite provides on drive C: (the slot machine's pictures): each
// is copied into the drive when no file of its name is there, so a file the
// user put there wins.
#pragma once

#include <filesystem>
#include <vector>

namespace zelvoria {

// Copies every regular file of `from` whose name, without regard to case,
// `to` lacks. Returns the names copied; a file that cannot be copied is
// left out and the others still go.
std::vector<std::filesystem::path> provideMissingFiles(const std::filesystem::path& from,
                                                       const std::filesystem::path& to);

}  // namespace zelvoria
