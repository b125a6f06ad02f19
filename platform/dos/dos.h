// The disk side of MS-DOS for the emulated PC: drive C: (a host folder), its
// current folder, record and text files, handle-level files and directory
// searches. Every operation reports failure as a DOS error number in its
// result; nothing throws and a failed write leaves the file as it was.
//
// Handles: one numbering for all open files, 5 to 19 as DOS gives them
// (0-4 belong to the standard devices); a sixteenth open file gets error 4.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_paths.h"
#include "platform/dos/dos_result.h"
#include "platform/dos/host_file_system.h"
#include "platform/dos/search_block.h"

namespace zelvoria {

struct OpenFile;
enum class OpenFileKind : uint8_t;

class Dos {
 public:
  static constexpr int kFirstHandle = 5;
  static constexpr int kHandleCount = 20;
  static constexpr int kMaxRecordLength = 32767;
  static constexpr std::size_t kMaxFolderText = 63;  // what DOS can give as its current folder

  // `start_dir` is a DOS folder such as "C:\" or "C:\GAMES"; a start folder
  // that does not exist leaves the root current.
  Dos(std::filesystem::path drive_c, std::string start_dir);
  Dos(std::filesystem::path drive_c, std::string start_dir, std::unique_ptr<HostFileSystem> host);
  ~Dos();
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;

  // --- Drive and folders ---
  char currentDrive() const { return 'C'; }
  // Without drive and leading backslash, upper case, empty for the root.
  std::string currentDir() const;
  int changeDir(std::string_view path);
  int makeDir(std::string_view path);
  // 16 for the current folder or one above it, 5 when not empty.
  int removeDir(std::string_view path);

  // --- Record files: fixed-length records numbered from 1 ---
  // Opens for reading and writing, or for reading only when the file is
  // read-only; a missing file is created empty.
  DosResult<int> open(std::string_view name, int record_length);
  // record_length bytes; past the end (or the missing tail of a short last
  // record) reads as blanks. Record numbers below 1 give 87.
  DosResult<std::string> readRecord(int handle, long record);
  // `bytes` padded with blanks or cut to the record length. A record past the
  // end first fills the gap with blank records.
  int writeRecord(int handle, long record, std::string_view bytes);
  // Records `first`, `first` + 1, ... from `bytes` (cut to whole records) in
  // one write: the file afterwards holds all of them or none.
  int writeRecords(int handle, long first, std::string_view bytes);
  // The file length divided by the record length.
  DosResult<long> recordCount(int handle);

  // --- Text files ---
  DosResult<int> createText(std::string_view name);  // an old file is emptied
  DosResult<int> openText(std::string_view name);
  int writeLine(int handle, std::string_view line);  // the line and CR LF
  // The next line without its ending; 38 when none is left.
  DosResult<std::string> readLine(int handle);
  // True when no line is left (also for a handle that is not an open text file).
  bool atEnd(int handle);

  // --- Any open file ---
  int close(int handle);
  void closeAll();
  // Deletes files. Wildcards in the last component delete every matching
  // file as DOS's DEL does; read-only files stay (5), hidden and system
  // files are not matched, folders never.
  int remove(std::string_view name);
  // Renames or moves a file or folder on the drive; 5 when the new name is taken.
  int rename(std::string_view from, std::string_view to);
  // Gives the file `name` the contents `bytes` in one step: they are written
  // to a host name beside it that no DOS name can reach, which then takes
  // the file's place in one rename. After a failure, or a stop at any
  // moment, `name` holds its old bytes or its new ones whole, and no other
  // DOS file is touched. A missing file is made; 5 for a folder or a
  // read-only file.
  int replaceWhole(std::string_view name, std::span<const uint8_t> bytes);

  // --- Handles ---
  // `open_mode` as DOS function 3Dh takes it: access 0 read, 1 write,
  // 2 both in the low three bits; sharing bits (16 x code) are accepted and
  // make no difference with one program running. 2 not found, 3 path not
  // found, 5 for a folder or for writing to a read-only file, 12 bad access.
  DosResult<int> openHandle(std::string_view name, int open_mode);
  // Bytes read from the handle's position; fewer at the end, with error 0.
  DosResult<std::size_t> readHandle(int handle, std::span<uint8_t> buffer);
  DosResult<std::size_t> writeHandle(int handle, std::span<const uint8_t> bytes);
  int closeHandle(int handle) { return close(handle); }
  // Creates a file, or empties an old one, open for reading and writing by
  // handle (DOS function 3Ch): 5 for a folder or a read-only file.
  DosResult<int> createHandle(std::string_view name);
  // Moves the handle's position to `offset` from the start (function 42h).
  int seekHandle(int handle, uint64_t offset);

  // --- The drive ---
  // Bytes the host still takes on drive C:; 0 when it does not say.
  uint64_t freeBytes() const;
  // How many host files of one folder answer to the DOS name `name` (their
  // spellings differ only in case); 0 for none or a name that cannot be
  // looked up.
  int hostSpellings(std::string_view name) const;

  // What the drives' work costs: called with the machine time that each
  // search step takes on the real machine. It may throw to end the run (the
  // machine's time limit); nothing has changed yet when it does.
  void onWork(std::function<void(double seconds)> work) { work_ = std::move(work); }
  static constexpr double kSearchStepSeconds = 0.0002;

  // --- Directory searches ---
  // Normal, read-only and archive files are always found; hidden, system
  // and folders only when their bits are in `attributes`; "." and ".." in
  // a subfolder when folders are asked for; attributes 8 alone asks for
  // the volume label, which the drive does not have. An empty pattern
  // means "*.*". Entries come as "." and ".." first, then in name order.
  // Gives 0, 18 when nothing matches (with or without wildcards, as MS-DOS
  // does), 3 for a missing folder. The folder is read once, here; the
  // search then goes on through that listing, read again only when the
  // folder changed (the drives' own changes, or its time of change on the
  // host), and every entry is looked at on the host before it is given.
  int findFirst(std::string_view pattern, int attributes, SearchBlock& block);
  // 0 or 18 at the end (or for a block no search has filled).
  int findNext(SearchBlock& block);

 private:
  struct Target;  // a name looked up in its folder
  DosResult<Target> locate(std::string_view name, bool wildcards) const;
  // The lowest free handle, or -1 when all are taken (checked before a file
  // is created, so a refused open leaves nothing behind).
  int freeHandle() const;
  // A file made (or emptied) and opened as text or as a handle.
  DosResult<int> createFile(std::string_view name, OpenFileKind kind);
  int addFile(std::unique_ptr<OpenFile> file);
  OpenFile* fileOf(int handle);
  // Opens an existing file or creates one in `target`'s folder.
  int openTarget(const Target& target, HostOpenMode mode, OpenFile& file);
  // Writes so that the file holds its old contents or its new ones, never a
  // mixture; the other handles on the same file then see the new contents.
  int writeWhole(OpenFile& file, uint64_t offset, std::span<const uint8_t> bytes, uint8_t gap_fill);
  // Opens again the other handles on `host_path`, whose file was replaced.
  void reopenOthers(const std::filesystem::path& host_path, const OpenFile* written);
  // Reads `out.size()` bytes of a record file at `offset` (fewer at its end),
  // through the block read ahead of them.
  int readAhead(OpenFile& file, uint64_t offset, std::span<uint8_t> out, std::size_t& got);
  // Read-ahead blocks: so many bytes, kept so long, dropped at any write.
  static constexpr std::size_t kReadAheadBytes = 4096;
  static constexpr int64_t kReadAheadNs = 50'000'000;
  int searchFrom(SearchBlock& block);
  // The listing a search goes through, kept by the drives and named in its
  // block; the last few searches keep theirs.
  struct SearchListing {
    uint16_t id = 0;
    std::filesystem::path host_folder;
    DosPaths::Candidates names;
    int64_t modified_ns = 0;  // the folder's time of change when it was read
    uint64_t changes = 0;     // the drives' changes when it was read
  };
  static constexpr std::size_t kKeptListings = 8;
  // Reads `host_folder` into a new listing that `block` names: from the host
  // now, or as the drives last knew it when that is still right.
  DosResult<const SearchListing*> makeListing(SearchBlock& block,
                                              const std::filesystem::path& host_folder,
                                              bool read_now);
  // The block's listing while it is still right for the folder; nullptr
  // when it must be made again.
  const SearchListing* currentListing(const SearchBlock& block) const;
  bool isCurrentOrAbove(const DosFolder& folder) const;

  std::unique_ptr<HostFileSystem> host_;
  DosPaths paths_;
  DosFolder current_;
  std::array<std::unique_ptr<OpenFile>, kHandleCount> files_;
  std::vector<DosFolder> searched_folders_;  // a search block names its folder by index + 1
  std::array<SearchListing, kKeptListings> listings_;
  uint16_t last_listing_id_ = 0;
  uint64_t writes_ = 0;  // the drives' writes to files so far: read-ahead blocks go stale
  std::function<void(double)> work_;
};

}  // namespace zelvoria
