/*
 * Reads the calendar's files into the state and supplies the text helpers that the record layouts
 * rest on. Icons and alarms are read through a file object that closes itself, while the quote and
 * foot-note handles stay open until CloseBottomLineFiles. A file that cannot be opened or read
 * counts as empty or gives blank records, so loading goes on with defaults.
 */
#include "calendar/calendar_files.h"

#include <algorithm>

#include "platform/dos/dos.h"
#include "platform/dos/number_text.h"

namespace zelvoria {

namespace {

// A record file opened for one use and closed again when it goes.
class RecordFile {
 public:
  // A failed open leaves the handle at -1. Count then gives 0, read gives blanks and write does
  // nothing, so callers need no check of their own.
  RecordFile(Dos& dos, const std::string& name, int record_length)
      : dos_(dos), length_(record_length) {
    const DosResult<int> opened = dos_.open(name, record_length);
    if (opened.ok()) handle_ = opened.value;
  }
  ~RecordFile() {
    if (handle_ >= 0) dos_.close(handle_);
  }
  // Each object closes its handle when it goes; a copy would close the same handle a second time.
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  bool open() const { return handle_ >= 0; }
  long count() const {
    if (!open()) return 0;
    const DosResult<long> n = dos_.recordCount(handle_);
    return n.ok() ? n.value : 0;
  }
  std::string read(long number) const {
    if (open()) {
      DosResult<std::string> record = dos_.readRecord(handle_, number);
      if (record.ok()) return std::move(record.value);
    }
    return std::string(static_cast<std::size_t>(length_), ' ');
  }
  void write(long number, std::string_view bytes) {
    if (open()) dos_.writeRecord(handle_, number, bytes);
  }

 private:
  Dos& dos_;
  int length_;
  int handle_ = -1;
};

}  // namespace

std::string TrimRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  // Text made only of spaces becomes empty, which callers use to recognise a field left blank.
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string Trim(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return TrimRight(text.substr(start));
}

int FieldNumber(std::string_view field) {
  const double value = tolerantNumber(field);
  // The limits are applied before the cast, because converting a double that does not fit an int
  // is undefined. "40000" gives 32767.
  return static_cast<int>(std::clamp(value, -32768.0, 32767.0));
}

std::string Padded(std::string_view text, int width) {
  // Longer text loses its end and shorter text is filled up: "3" at width 2 becomes "3 ". Fixed
  // widths keep the later fields of a record at their offsets.
  std::string out(text.substr(0, static_cast<std::size_t>(width)));
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

void LoadIconFile(DorvaneState& state) {
  RecordFile file(state.machine.dos(), state.CalendarDir + std::string(kIconFile),
                  kIconRecordLength);
  // In a new file there is no record 1 yet, so this is a blank record and both fields below read
  // as 0.
  std::string first = file.read(1);
  const auto style_at = static_cast<std::size_t>(kIconKeyWidth);
  // The key takes offsets 0 to 7, the style 8 and 9, and the borders flag 10.
  const std::size_t borders_at = style_at + kIconStyleWidth;
  if (FieldNumber(first.substr(borders_at, 1)) == 0) {
    first.replace(borders_at, 1, "0");
    file.write(1, first);
  }
  state.BordersFlag = first.substr(borders_at, 1);
  const int style = FieldNumber(first.substr(style_at, kIconStyleWidth));
  if (style == 0) {
    state.IconStyle = 3;
    // `first` already holds the borders flag set above, so this second write of record 1 keeps it.
    first.replace(style_at, kIconStyleWidth, Padded("3", kIconStyleWidth));
    file.write(1, first);
  } else {
    state.IconStyle = style;
  }
  state.IconKeys.clear();
  // Counted after the writes above, so a record 1 made just now is included, with a blank key.
  const long count = file.count();
  for (long n = 1; n <= count; ++n) state.IconKeys.push_back(file.read(n).substr(0, kIconKeyWidth));
}

// Builds a complete new list and then replaces the old one, so references into state.alarms do not
// survive a call. Freed records are loaded like the others, which keeps list positions in step
// with record numbers.
void LoadAlarmList(DorvaneState& state) {
  RecordFile file(state.machine.dos(), state.HomeDir + std::string(kAlarmFile), kAlarmRecordLength);
  AlarmList list;
  const long count = file.count();
  for (long n = 1; n <= count; ++n) {
    const std::string record = file.read(n);
    list.time.push_back(TrimRight(record.substr(0, kAlarmTimeWidth)));
    list.date.push_back(TrimRight(record.substr(kAlarmTimeWidth, kAlarmDateWidth)));
    list.message.push_back(TrimRight(record.substr(kAlarmTimeWidth + kAlarmDateWidth)));
  }
  list.count = static_cast<int>(list.time.size());
  state.alarms = std::move(list);
}

void OpenBottomLineFiles(DorvaneState& state) {
  Dos& dos = state.machine.dos();
  const DosResult<int> quotes =
      dos.open(state.CalendarDir + std::string(kQuoteFile), kQuoteRecordLength);
  // With -1 here, ReadRecordOr gives blanks and CloseBottomLineFiles skips the handle.
  state.quote_handle = quotes.ok() ? quotes.value : -1;
  state.quote_count = 0;
  if (state.quote_handle >= 0) {
    const DosResult<long> count = dos.recordCount(state.quote_handle);
    if (count.ok()) state.quote_count = static_cast<int>(count.value);
  }

  const DosResult<int> notes =
      dos.open(state.CalendarDir + std::string(kFootNoteFile), kFootNoteRecordLength);
  state.footnote_handle = notes.ok() ? notes.value : -1;
  if (state.footnote_handle < 0) return;
  const DosResult<long> count = dos.recordCount(state.footnote_handle);
  // Only a count that succeeded and is 0 leads to the first fill; if counting fails, the existing
  // notes are left alone.
  if (count.ok() && count.value == 0) {
    // Twelve blank notes and mode "0" in one write: the file is made whole
    // or left empty.
    std::string records = Padded(std::string(kFootNoteWidth, ' ') + "0", kFootNoteRecordLength);
    // The first record's 40 characters and 11 times 40 blanks make 480, exactly twelve records.
    records += std::string((kFootNoteMonths - 1) * kFootNoteRecordLength, ' ');
    dos.writeRecords(state.footnote_handle, 1, records);
  }
}

void CloseBottomLineFiles(DorvaneState& state) {
  Dos& dos = state.machine.dos();
  if (state.quote_handle >= 0) dos.close(state.quote_handle);
  if (state.footnote_handle >= 0) dos.close(state.footnote_handle);
  // Resetting the handles makes a second call harmless and turns later reads through ReadRecordOr
  // into blanks.
  state.quote_handle = -1;
  state.footnote_handle = -1;
}

std::string ReadRecordOr(DorvaneState& state, int handle, long number, int length) {
  if (handle >= 0) {
    DosResult<std::string> record = state.machine.dos().readRecord(handle, number);
    if (record.ok()) return std::move(record.value);
  }
  return std::string(static_cast<std::size_t>(length), ' ');
}

}  // namespace zelvoria
