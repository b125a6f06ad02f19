// A DOS name looked up in its folder: the private working form of the
// drives' services.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/dos/dos.h"

namespace zelvoria {

struct Dos::Target {
  DosName name;                       // folder and last component
  std::filesystem::path host_folder;  // the folder on the host
  std::optional<DosEntry> entry;      // the entry of that name, when there is one
};

// A name that cannot be looked up means "file not found"; for a file about
// to be made it means the path is wrong.
inline int creationError(int error) {
  return error == dos_error::kFileNotFound ? dos_error::kPathNotFound : error;
}

}  // namespace zelvoria
