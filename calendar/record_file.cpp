/*
 * Opens one DOS record file and routes reads, writes and the record count through its handle. The
 * constructor keeps either the handle or the open error; closing sets the handle back to -1.
 * Failed plain reads become blanks and a failed count becomes 0, while writes return the error.
 * The free functions apply the same rules to a bare handle, and the class leans on them.
 */
#include "calendar/record_file.h"

#include "platform/dos/dos_error.h"

namespace zelvoria {

CalendarRecordFile::CalendarRecordFile(Dos& dos, const std::string& name, int record_length)
    : dos_(dos), length_(record_length) {
  const DosResult<int> opened = dos_.open(name, record_length);
  if (opened.ok()) {
    handle_ = opened.value;
  } else {
    open_error_ = opened.error;
  }
}

CalendarRecordFile::~CalendarRecordFile() {
  close();
}

void CalendarRecordFile::close() {
  if (handle_ >= 0) dos_.close(handle_);
  handle_ = -1;
}

long CalendarRecordFile::count() const {
  return CountOpenRecords(dos_, handle_);
}

std::string CalendarRecordFile::read(long number) const {
  return ReadOpenRecord(dos_, handle_, number, length_);
}

bool CalendarRecordFile::tryRead(long number, std::string& bytes) const {
  if (handle_ < 0) return false;
  DosResult<std::string> record = dos_.readRecord(handle_, number);
  if (!record.ok()) return false;
  bytes = std::move(record.value);
  return true;
}

int CalendarRecordFile::write(long number, std::string_view bytes) {
  // A file that never opened reports its open error; one closed since has none to report and gives
  // kInvalidHandle.
  if (handle_ < 0) return open_error_ != 0 ? open_error_ : dos_error::kInvalidHandle;
  return WriteOpenRecord(dos_, handle_, number, bytes);
}

std::string ReadOpenRecord(Dos& dos, int handle, long number, int length) {
  if (handle >= 0) {
    DosResult<std::string> record = dos.readRecord(handle, number);
    if (record.ok()) return std::move(record.value);
  }
  // Blanks hide the failure, so a caller that must tell a blank record from an unreadable one
  // needs tryRead.
  return std::string(static_cast<std::size_t>(length), ' ');
}

int WriteOpenRecord(Dos& dos, int handle, long number, std::string_view bytes) {
  if (handle < 0) return dos_error::kInvalidHandle;
  return dos.writeRecord(handle, number, bytes);
}

long CountOpenRecords(Dos& dos, int handle) {
  if (handle < 0) return 0;
  const DosResult<long> count = dos.recordCount(handle);
  return count.ok() ? count.value : 0;
}

}  // namespace zelvoria
