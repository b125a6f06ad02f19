// Reads a batch file one line at a time from where the last line ended, as
// DOS does: the file is opened by its full path for every line, so a line
// may change the file and the next line reads what is there now. A line
// ends at CR LF, at a CR alone or at a LF alone; a Ctrl-Z ends the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/dos_result.h"

namespace zelvoria {

class Dos;

struct BatchLine {
  std::string text;   // without its line end
  uint64_t next = 0;  // where the following line starts
};

// The line at `offset` of `path`; nothing (error 0) past the end. An error
// when the file cannot be opened or read.
DosResult<std::optional<BatchLine>> ReadBatchLine(Dos& dos, std::string_view path, uint64_t offset);

// Where the line after the label `label` starts (":LABEL", compared
// without regard to case, up to 8 characters as DOS compares them);
// nothing when the file has no such label.
DosResult<std::optional<uint64_t>> FindBatchLabel(Dos& dos, std::string_view path,
                                                  std::string_view label);

}  // namespace zelvoria
