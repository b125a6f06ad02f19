// The editor's file on the machine's drive: read whole (never cut) and saved
// in one step, so that a refused or broken-off save leaves the old file.
#pragma once

#include <string>
#include <string_view>

namespace zelvoria {

class Dos;

struct LoadedFile {
  std::string bytes;
  int error = 0;           // DOS error number; 2 for a file that does not exist yet
  bool too_large = false;  // longer than the editor takes; `bytes` is then empty
  std::size_t size = 0;    // the bytes found, also for a file too large
};

// Reads the file `name` (a DOS name, relative to the current folder or
// with a drive and path) whole when it holds at most `max_bytes` bytes.
LoadedFile LoadEditFile(Dos& dos, std::string_view name, std::size_t max_bytes);

// Writes `bytes` as the file `name` through the drive's one-step replace:
// whatever stops it, the file holds its old bytes or its new ones whole, and
// no other file is made, replaced or removed. Gives 0 or the DOS error.
int SaveEditFile(Dos& dos, std::string_view name, std::string_view bytes);

// A line for the status bar about a DOS error of the editor's files.
std::string EditFileError(int error);

}  // namespace zelvoria
