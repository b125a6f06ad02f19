// Score.Kvt through the machine's record files. The table read from the
// file is kept in memory alongside it: when the disk refuses a write
// (write-protected, full, failing) nothing more is written, so the file
// keeps a whole table, and the game carries on with the table in memory.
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
  // Record `number` (1-10) in memory and, unless an earlier write or read
  // failed, on the file.
  void write(int number, std::string_view bytes);
  // Moves the entries from `place` (0-based) down one place, the tenth
  // dropping out; the record at `place` keeps its old entry until written.
  // The records are written from the bottom up, so a write that fails
  // part-way loses no entry the file held.
  void shiftDownFrom(int place);
  // The file has not taken everything written to it.
  bool refused() const { return refused_; }
  void close();

 private:
  Dos& dos_;
  int handle_ = -1;
  bool refused_ = false;
  std::array<std::string, kScoreEntries> records_;
};

}  // namespace zelvoria
