// Score.Kvt through the machine's record files. The table read from the
// file is kept in memory alongside it. A change writes all ten records in
// one write, so the file holds the old table or the new one, whatever the
// disk does part-way; once the disk refuses a write (write-protected, full,
// failing) nothing more is written, and the game carries on with the table
// in memory.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "blocks/score_records.h"
#include "platform/dos/dos.h"

namespace zelvoria {

class ScoreFile {
 public:
  // Opens the file in the current folder; one without a complete record
  // gets ten blank records.
  explicit ScoreFile(Dos& dos);
  ~ScoreFile();
  ScoreFile(const ScoreFile&) = delete;
  ScoreFile& operator=(const ScoreFile&) = delete;

  // Records 1-10 as last read, with the writes since then.
  const std::array<std::string, kScoreEntries>& records() const { return records_; }
  // Reads the ten records again; while the file is refused, the records in
  // memory stand.
  void reload();
  // Moves the entries from `place` (0-based) down one place, the tenth
  // dropping out, and puts `record` at `place`: in memory and, unless an
  // earlier write or read failed, on the file, all ten records at once.
  void enter(int place, std::string_view record);
  // The file has not taken everything written to it.
  bool refused() const { return refused_; }
  void close();

 private:
  // The ten records in memory and, unless refused, on the file.
  void writeAll(const std::array<std::string, kScoreEntries>& records);

  Dos& dos_;
  int handle_ = -1;
  bool refused_ = false;
  std::array<std::string, kScoreEntries> records_;
};

}  // namespace zelvoria
