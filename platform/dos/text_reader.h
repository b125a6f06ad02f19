// Line-by-line reading of a text file: lines end with CR LF, a lone LF or
// a lone CR, and a Ctrl-Z (1Ah) ends the text as it does for DOS editors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos/host_file_system.h"

namespace zelvoria {

class TextReader {
 public:
  // Gives 0 or the host's errno value; `line` comes without its ending.
  int readLine(HostFile& file, std::string& line);
  // True when no further line is left (or the file cannot be read).
  bool atEnd(HostFile& file);

 private:
  // The byte at the read position; false at the end or on an error.
  bool peek(HostFile& file, uint8_t& byte, int& error);
  void advance() { ++position_; }

  static constexpr std::size_t kChunkBytes = 4096;
  std::vector<uint8_t> chunk_;
  uint64_t chunk_offset_ = 0;
  uint64_t position_ = 0;
};

}  // namespace zelvoria
