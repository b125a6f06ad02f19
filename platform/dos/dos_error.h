// MS-DOS error numbers, the only way the drives report a failure, and the
// translation of host errors into them.
#pragma once

namespace zelvoria::dos_error {

inline constexpr int kNone = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidHandle = 6;
inline constexpr int kInvalidAccess = 12;
inline constexpr int kInvalidDrive = 15;
inline constexpr int kRemoveCurrentDirectory = 16;
inline constexpr int kNoMoreFiles = 18;
// Disk errors: 19 plus the critical-error number the drive reports.
inline constexpr int kWriteProtected = 19;
inline constexpr int kDriveNotReady = 21;
inline constexpr int kGeneralFailure = 31;
inline constexpr int kReadPastEnd = 38;
inline constexpr int kInvalidParameter = 87;

// The DOS number for a failed host call with `host_errno`. `not_found` is
// what a missing entry means at that point (file or path not found).
// ENOTDIR, ENAMETOOLONG, ELOOP -> 3; EACCES, EPERM, EISDIR, EEXIST,
// ENOTEMPTY, EBUSY, ETXTBSY -> 5; EMFILE, ENFILE -> 4; EROFS -> 19;
// ENXIO, ENODEV, ENOMEDIUM -> 21; everything else (EIO, ENOSPC, ...) -> 31.
int fromHost(int host_errno, int not_found = kFileNotFound);

}  // namespace zelvoria::dos_error
