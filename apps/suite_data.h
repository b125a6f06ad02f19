// Where the suite keeps its own data files (the slot machine's pictures and
// whatever else the programs bring along), found from the executable's own
// place so that an installed tree and a build tree both work:
//
//   <prefix>/bin/PROGRAM     ->  <prefix>/share/zelvoria
//   <build>/apps/PROGRAM     ->  <build>/assets   (what the build generates)
//
// The programs get the folder as a parameter; they read from it only the
// files they provide themselves, and never write there.
#pragma once

#include <filesystem>

namespace zelvoria {

// The data folder for an executable at `executable`: the first of
// ../share/zelvoria and ../assets (both beside the executable's folder) that
// is a folder; empty when neither is.
std::filesystem::path SuiteDataFolderFor(const std::filesystem::path& executable);

// The same for the running program; empty when its path cannot be found.
std::filesystem::path SuiteDataFolder();

}  // namespace zelvoria
