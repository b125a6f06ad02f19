// A calendar record file opened for one use and closed when it goes, whose
// writes say whether the drive kept them. The drive's writes are whole or
// nothing, so a refused write leaves the record as it was.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/dos.h"

namespace zelvoria {

class CalendarRecordFile {
 public:
  CalendarRecordFile(Dos& dos, const std::string& name, int record_length);
  ~CalendarRecordFile();
  CalendarRecordFile(const CalendarRecordFile&) = delete;
  CalendarRecordFile& operator=(const CalendarRecordFile&) = delete;

  bool open() const { return handle_ >= 0; }
  int openError() const { return open_error_; }
  long count() const;
  // Blanks when the record cannot be read (or lies past the end).
  std::string read(long number) const;
  // The record as read (blanks past the end); false when the drive could not
  // read it.
  bool tryRead(long number, std::string& bytes) const;
  // 0 when the drive kept the record, else the DOS error (also when the
  // file could not be opened).
  int write(long number, std::string_view bytes);
  // Closes now; the destructor then has nothing left to do.
  void close();

 private:
  Dos& dos_;
  int length_;
  int handle_ = -1;
  int open_error_ = 0;
};

// The same reads and writes on a file the calendar keeps open (handle -1:
// it could not be opened).
std::string ReadOpenRecord(Dos& dos, int handle, long number, int length);
int WriteOpenRecord(Dos& dos, int handle, long number, std::string_view bytes);
long CountOpenRecords(Dos& dos, int handle);

}  // namespace zelvoria
