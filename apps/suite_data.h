// Where the suite keeps its own data files (the slot machine's pictures and
// whatever else the programs bring along), found from the executable's own
// place so that an installed tree and a build tree both work:
//
//   <prefix>/bin/PROGRAM     ->  <prefix>/share/zelvoria
//   <build>/apps/PROGRAM     ->  <build>/assets   (what the build generates)
//
// Only the apps layer looks here. The programs are handed a reader for the
// files they provide themselves; they never search the host and never write
// to the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace zelvoria {

// The data folder for an executable at `executable`: the first of
// ../share/zelvoria and ../assets (both beside the executable's folder) that
// is a folder; empty when neither is.
std::filesystem::path SuiteDataFolderFor(const std::filesystem::path& executable);

// The same for the running program; empty when its path cannot be found.
std::filesystem::path SuiteDataFolder();

// The bytes of the regular file `name` in `folder`, or nothing: when the
// folder is empty, the name is not a plain file name (a separator, "." or
// ".."), the file is missing or not a regular file, larger than `largest`
// bytes, or cannot be read.
std::optional<std::vector<uint8_t>> ReadSuiteFile(const std::filesystem::path& folder,
                                                  std::string_view name, std::uintmax_t largest);

}  // namespace zelvoria
