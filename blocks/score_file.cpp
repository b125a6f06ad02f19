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
    std::array<std::string, kScoreEntries> blank;
    blank.fill(kBlankRecord);
    writeAll(blank);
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

void ScoreFile::writeAll(const std::array<std::string, kScoreEntries>& records) {
  std::string bytes;
  for (const std::string& record : records) {
    std::string padded = record.substr(0, kScoreRecordBytes);
    padded.resize(kScoreRecordBytes, ' ');
    bytes += padded;
  }
  for (int i = 0; i < kScoreEntries; ++i) {
    records_[i] = bytes.substr(static_cast<std::size_t>(i) * kScoreRecordBytes, kScoreRecordBytes);
  }
  if (refused_) return;
  if (dos_.writeRecords(handle_, 1, bytes) != 0) refused_ = true;
}

void ScoreFile::enter(int place, std::string_view record) {
  // The entries that move down are written from their names and scores, as
  // a blank record moves down as the name "" with score 0.
  const ScoreTable table = DecodeScoreTable(records_);
  std::array<std::string, kScoreEntries> moved = records_;
  for (int j = kScoreEntries - 1; j > place; --j) {
    moved[j] = EncodeScoreRecord(table[j - 1].name, table[j - 1].score);
  }
  moved[place] = std::string(record);
  writeAll(moved);
}

void ScoreFile::close() {
  if (handle_ < 0) return;
  dos_.close(handle_);
  handle_ = -1;
}

}  // namespace zelvoria
