// Drive C: of the page: a folder of the build's file system kept in the
// browser's IndexedDB, so the programs' files survive a reload. Changed
// files are stored half a second after they are written, when a program
// ends and when the page is hidden.
#pragma once

#include <string>

namespace zelvoria {

// Mounts the stored drive at `folder` and reads what it held; false when
// the browser's storage could not be read (the drive then starts empty and
// lasts as long as the page).
bool mountBrowserDrive(const std::string& folder);

}  // namespace zelvoria
