// The Linux calls the drive's host file system uses where the kernel has
// them (openat2 confined beneath a folder, rename without replacing) are not
// in the browser build's C library. The web build finds this header in their
// place: each call fails with ENOSYS, and the drive then takes its portable
// way (one openat per path component; look, then rename).
#pragma once

#include <errno.h>
#include <stdint.h>

struct open_how {
  uint64_t flags;
  uint64_t mode;
  uint64_t resolve;
};

#define RESOLVE_NO_MAGICLINKS 0x02
#define RESOLVE_NO_SYMLINKS 0x04
#define RESOLVE_BENEATH 0x08

#ifndef SYS_openat2
#define SYS_openat2 437
#endif

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE 1
#endif

inline long syscall(long /*number*/, ...) {
  errno = ENOSYS;
  return -1;
}

inline int renameat2(int /*from_dir*/, const char* /*from*/, int /*to_dir*/, const char* /*to*/,
                     unsigned /*flags*/) {
  errno = ENOSYS;
  return -1;
}
