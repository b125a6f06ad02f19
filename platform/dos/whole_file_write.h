// A write after which a file holds all of its old bytes or all of its new
// ones, whatever the host does part-way: the new contents are written to a
// file beside it, which then takes its place in one rename.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/dos/host_file_system.h"

namespace zelvoria {

// Files up to this size are rewritten whole; larger ones are written in
// place with writeCarefully (the record files of the programs are a few KB).
constexpr uint64_t kWholeFileWriteLimit = 1 << 20;

// Writes `bytes` at `offset` of the file at `path`, which `file` has open
// for reading and writing; a gap past the end is filled with `gap_fill`.
// On success `file` is open on the new file. On failure the file at `path`
// is untouched and `file` stays as it was. Gives 0 or the host's errno.
// On a disk too full for the copy, an overwrite within the file goes in
// place with writeCarefully, as do files that cannot be copied. Either way
// the bytes are on the disk itself (fsync) when this gives 0; an error
// in syncing the folder after the rename leaves `file` on the new file.
int writeWholeFile(HostFileSystem& host, const std::filesystem::path& path,
                   std::unique_ptr<HostFile>& file, uint64_t offset, std::span<const uint8_t> bytes,
                   uint8_t gap_fill);

// Where the new contents of `path` are written: a leading dot makes no 8.3
// name, so the programs never see the file, even one left by a crash.
std::filesystem::path besideFileOf(const std::filesystem::path& path);

}  // namespace zelvoria
