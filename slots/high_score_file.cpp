#include "slots/high_score_file.h"

#include <cmath>
#include <limits>

#include "platform/dos/number_text.h"

namespace zelvoria {

int16_t HighScoreValue(std::string_view record) {
  const double number = std::round(tolerantNumber(record));
  // The game never stores a total beyond 16 bits (it holds them at the
  // ends of the range), so such a record is damage, read as no score.
  if (number < std::numeric_limits<int16_t>::min() ||
      number > std::numeric_limits<int16_t>::max()) {
    return 0;
  }
  return static_cast<int16_t>(number);
}

std::string HighScoreRecord(int16_t score) {
  std::string text = std::to_string(score);
  text.resize(kHighScoreRecordBytes, ' ');
  return text;
}

bool HighScoreFile::open() {
  close();
  const DosResult<int> opened = dos_.open(kHighScoreFile, kHighScoreRecordBytes);
  if (!opened.ok()) return false;
  handle_ = opened.value;
  return true;
}

std::string HighScoreFile::readRecord() {
  const std::string blank(kHighScoreRecordBytes, ' ');
  if (!isOpen()) return blank;
  const DosResult<std::string> record = dos_.readRecord(handle_, 1);
  return record.ok() ? record.value : blank;
}

bool HighScoreFile::writeRecord(std::string_view record) {
  if (!isOpen()) return false;
  return dos_.writeRecord(handle_, 1, record) == 0;
}

void HighScoreFile::recreate() {
  close();
  dos_.remove(kHighScoreFile);
  open();
}

void HighScoreFile::close() {
  if (handle_ < 0) return;
  dos_.close(handle_);
  handle_ = -1;
}

}  // namespace zelvoria
