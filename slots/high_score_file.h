// Hiscore.kvt: one 6-byte record holding the best final total as text. The
// file is open from start-up to the end of the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos/dos.h"

namespace zelvoria {

inline constexpr std::string_view kHighScoreFile = "Hiscore.kvt";
inline constexpr std::string_view kHighScoreResetName = "HiScore.Kvt";
inline constexpr int kHighScoreRecordBytes = 6;

// The number a record's text holds: leading blanks skipped, the number at
// its start rounded to the nearest whole number, 0 when there is none or
// when it lies beyond the 16-bit range (damage: the game never stores one).
int16_t HighScoreValue(std::string_view record);

// The record for a score: its digits (a minus sign for a negative one),
// padded with blanks to 6 characters.
std::string HighScoreRecord(int16_t score);

class HighScoreFile {
 public:
  explicit HighScoreFile(Dos& dos) : dos_(dos) {}
  ~HighScoreFile() { close(); }
  HighScoreFile(const HighScoreFile&) = delete;
  HighScoreFile& operator=(const HighScoreFile&) = delete;

  // Opens the file, creating it empty when it is missing; false when the
  // drive refuses it.
  bool open();
  // Record 1 as stored (blanks past the end of the file); blanks when the
  // file is not open or cannot be read.
  std::string readRecord();
  // Writes record 1; false when the drive refused the write, which leaves
  // the file as it was.
  bool writeRecord(std::string_view record);
  bool isOpen() const { return handle_ >= 0; }
  // Closes, deletes and creates the file anew; it is open afterwards when
  // the drive allowed it.
  void recreate();
  void close();

 private:
  Dos& dos_;
  int handle_ = -1;
};

}  // namespace zelvoria
