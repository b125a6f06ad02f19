#include "platform/dos/dos_error.h"

#include <cerrno>

namespace zelvoria::dos_error {

int fromHost(int host_errno, int not_found) {
  switch (host_errno) {
    case 0:
      return kNone;
    case ENOENT:
      return not_found;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY:
      return kAccessDenied;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EROFS:
      return kWriteProtected;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return kDriveNotReady;
    default:  // EIO, ENOSPC, EDQUOT, EFBIG and whatever else the host says
      return kGeneralFailure;
  }
}

}  // namespace zelvoria::dos_error
