// The host's file-size limit (ulimit -f) reached while the drive writes:
// the write fails as on a full disk, the file keeps what it held, and the
// program lives on.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/dos/dos.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria {
namespace {

using testing::TestDrive;

// Runs `body` in a child process under a file-size limit of `limit` bytes
// and gives its exit status, or -signal when a signal ended it.
template <typename Body>
int underFileSizeLimit(rlim_t limit, Body body) {
  pid_t child = ::fork();
  if (child == 0) {
    rlimit r{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(100);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST(DosFileSizeLimit, WritePastTheLimitFailsAndKeepsTheFile) {
  TestDrive drive;
  drive.put("SCORE.KVT", std::string(40, 'x'));
  // 0: the record write failed with 31 and the file is as it was.
  int status = underFileSizeLimit(60, [&] {
    Dos dos = drive.dos("C:\\");
    DosResult<int> handle = dos.open("SCORE.KVT", 20);
    if (!handle.ok()) return 1;
    if (dos.writeRecord(handle.value, 1, "inside the limit") != 0) return 2;
    if (dos.writeRecord(handle.value, 4, "past the limit") != dos_error::kGeneralFailure) return 3;
    DosResult<int> text = dos.createText("NEW.TXT");
    if (!text.ok()) return 4;
    if (dos.writeLine(text.value, std::string(100, 'y')) != dos_error::kGeneralFailure) return 5;
    return 0;
  });
  EXPECT_EQ(status, 0) << "negative: killed by that signal";
  EXPECT_EQ(drive.bytes("SCORE.KVT"), "inside the limit    " + std::string(20, 'x'));
  EXPECT_EQ(drive.bytes("NEW.TXT"), "");
}

}  // namespace
}  // namespace zelvoria
