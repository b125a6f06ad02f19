#include "blocks/score_file.h"

#include "platform/dos/search_block.h"

namespace zelvoria {

namespace {

const std::string kBlankRecord(kScoreRecordBytes, ' ');

}  // namespace

ScoreFile::ScoreFile(Dos& dos) : dos_(dos) {
  records_.fill(kBlankRecord);
  SearchBlock found;
  const bool existed = dos_.findFirst(kScoreFileName, 0, found) == 0;
  const DosResult<int> opened = dos_.open(kScoreFileName, kScoreRecordBytes);
  if (!opened.ok()) {
    refused_ = true;
    return;
  }
  handle_ = opened.value;
  const DosResult<long> count = dos_.recordCount(handle_);
  if (!count.ok()) {
    refused_ = true;
    return;
  }
  if (count.value == 0) {
    for (int n = 1; n <= kScoreEntries; ++n) write(n, kBlankRecord);
    // A new file that could not get its records (full disk, file-size
    // limit) leaves nothing behind; the game plays on from memory.
    if (refused_ && !existed) {
      close();
      dos_.remove(kScoreFileName);
      return;
    }
  }
  reload();
}

ScoreFile::~ScoreFile() {
  close();
}

void ScoreFile::reload() {
  if (refused_) return;
  std::array<std::string, kScoreEntries> read;
  for (int n = 1; n <= kScoreEntries; ++n) {
    DosResult<std::string> record = dos_.readRecord(handle_, n);
    if (!record.ok()) {
      refused_ = true;
      return;
    }
    read[n - 1] = std::move(record.value);
  }
  records_ = std::move(read);
}

void ScoreFile::write(int number, std::string_view bytes) {
  std::string record(bytes.substr(0, kScoreRecordBytes));
  record.resize(kScoreRecordBytes, ' ');
  records_[number - 1] = record;
  if (refused_) return;
  if (dos_.writeRecord(handle_, number, record) != 0) refused_ = true;
}

void ScoreFile::shiftDownFrom(int place) {
  // Bottom up: each entry is written one place lower before the record it
  // came from is overwritten.
  const ScoreTable table = DecodeScoreTable(records_);
  for (int j = kScoreEntries - 1; j > place; --j) {
    write(j + 1, EncodeScoreRecord(table[j - 1].name, table[j - 1].score));
  }
}

void ScoreFile::close() {
  if (handle_ < 0) return;
  dos_.close(handle_);
  handle_ = -1;
}

}  // namespace zelvoria
