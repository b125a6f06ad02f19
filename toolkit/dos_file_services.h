// Directory searches, file tests, the current drive and folder, a change of
// folder, a handle-level reader and the warm restart, on the machine's
// drives. The object holds the toolkit's own search block, so a search in
// progress survives any other file work of the program, CountFiles
// included. Every operation that goes to the disk runs under a
// CriticalErrorTrap: a disk error comes back as code 19-31 and never as a
// prompt.
//
// Error codes are DOS numbers: 0 success, 2 file not found, 3 path not
// found, 18 no more files, 19-31 disk errors. Names longer than 79
// characters are cut there (DOS gets them in an 80-byte buffer), and a name
// ends at a zero character.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/dos.h"
#include "platform/dos/search_block.h"
#include "platform/machine.h"

namespace zelvoria {

class DosFileServices {
 public:
  static constexpr int kAttrReadOnly = 1;
  static constexpr int kAttrHidden = 2;
  static constexpr int kAttrSystem = 4;
  static constexpr int kAttrVolumeLabel = 8;
  static constexpr int kAttrDirectory = 16;
  static constexpr int kAttrArchive = 32;

  // On the machine's own drives.
  explicit DosFileServices(Machine& machine) : DosFileServices(machine, machine.dos()) {}
  // On other drives, e.g. a drive on a failing host.
  DosFileServices(Machine& machine, Dos& drives) : machine_(machine), dos_(drives) {}

  // Starts a search for `pattern` ("" means "*.*") with the attribute set's
  // low six bits: hidden, system and folder entries only when their bits
  // are in it. 0 when an entry was found.
  int FindFirst(std::string_view pattern, int attributes);
  // 0 when another entry was found, 18 at the end.
  int FindNext();
  // The entry found last, as DOS names it: upper-case NAME.EXT.
  std::string FoundName() const { return search_.name(); }
  const SearchBlock& searchBlock() const { return search_; }

  // The number of entries a search finds, from a block of its own; minus the
  // code when the search ends with anything but 18.
  int CountFiles(std::string_view pattern, int attributes);

  // -1 when the file opens for reading, 0 otherwise (also for a folder, a
  // name with wildcards and the empty name).
  void FileExists(std::string_view name, int& exists);

  // The first character of `text` becomes the current drive's letter.
  void CurrentDrive(std::string& text);
  // For a text of at least 64 characters: the current folder without drive
  // and leading backslash is written at its start, followed by a zero, and
  // `length` is its length (0 at the root). A shorter text is left alone
  // and gives length 0.
  void CurrentDir(std::string& text, int& length);
  void ChangeDir(std::string_view path, int& error);

  // Opens an existing file: access 0 read, 1 write, 2 both; `share` is the
  // sharing code (16 x share in the open mode).
  void FileOpen(std::string_view name, int access, int share, int& handle, int& error);
  // Reads buffer.size() bytes into `buffer`: error 0 when it was filled, -1
  // when fewer bytes remained (count says how many), or the DOS code.
  void FileRead(int handle, std::string& buffer, int& count, int& error);
  void FileClose(int handle);

  // Warm restart: the BIOS reset flag word becomes 1234h (no memory test)
  // and the program ends; the host is told a restart was asked for.
  [[noreturn]] void Reboot();

 private:
  Machine& machine_;
  Dos& dos_;
  SearchBlock search_;
};

// CountFiles' result for a search that found `count` entries and then ended
// with `end_code`.
int SearchCountResult(int count, int end_code);

}  // namespace zelvoria
