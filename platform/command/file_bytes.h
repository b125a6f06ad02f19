// Whole files for the commands that copy, show and redirect them.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/dos_result.h"

namespace zelvoria {

class Dos;

// Every byte of a file.
DosResult<std::string> ReadFileBytes(Dos& dos, std::string_view name);
// Makes (or empties) a file holding `bytes`, written in one piece.
int WriteFileBytes(Dos& dos, std::string_view name, std::string_view bytes);

// A redirected output: made or opened before the command runs, written
// once after it. Closed when it goes.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // `append`: the bytes go after the old ones (before a closing Ctrl-Z).
  int open(Dos& dos, std::string_view name, bool append);
  int write(Dos& dos, std::string_view bytes);

 private:
  Dos* dos_ = nullptr;
  int handle_ = -1;
};

}  // namespace zelvoria
