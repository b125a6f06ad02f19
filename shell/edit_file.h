// The editor's file on the machine's drive: read whole (never cut) and saved
// so that a drive that refuses the save leaves the old file as it was.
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

// Writes `bytes` as the file `name`: first into a new file next to it, then
// that file takes the old one's name. Gives 0 or the DOS error that stopped
// it; on an error the old file (if any) is unchanged and nothing is left behind.
int SaveEditFile(Dos& dos, std::string_view name, std::string_view bytes);

// A line for the status bar about a DOS error of the editor's files.
std::string EditFileError(int error);

}  // namespace zelvoria
