// The disk-error shield of the toolkit's file services. Under MS-DOS a disk
// error (write-protected medium, drive not ready, general failure) would
// stop the program at the system's "Abort, Retry, Fail" prompt unless a
// handler took it; the trap is that handler for the length of one
// operation. The emulated drives never prompt: they hand the disk error
// back in the result of the failing call, so the trap takes it from there.
// Either way the operation then reports 19 plus the disk-error number,
// whatever else it would have said.
#pragma once

#include "platform/dos/dos_result.h"

namespace zelvoria {

class CriticalErrorTrap {
 public:
  static constexpr int kFirstDiskError = 19;  // write-protected
  static constexpr int kLastDiskError = 31;   // general failure

  // A result of the drives, passed on unchanged; a disk error in it is
  // recorded (the last one counts, as a handler called again would record).
  int pass(int dos_code) {
    if (dos_code >= kFirstDiskError && dos_code <= kLastDiskError) {
      disk_error_ = dos_code - kFirstDiskError;
    }
    return dos_code;
  }
  template <typename T>
  DosResult<T> pass(DosResult<T> result) {
    pass(result.error);
    return result;
  }

  bool caught() const { return disk_error_ >= 0; }
  // The disk-error number as DOS counts them (0 write-protected, 2 drive not
  // ready, 12 general failure); -1 when none was caught.
  int diskError() const { return disk_error_; }
  // The operation's error code: 19 plus the caught disk error, or `code`.
  int result(int code) const { return caught() ? kFirstDiskError + disk_error_ : code; }

 private:
  int disk_error_ = -1;
};

}  // namespace zelvoria
