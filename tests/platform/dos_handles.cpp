// Handle-level file access, as the toolkit's file tests and picture reader use it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/dos/dos.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria {
namespace {

using testing::asBytes;
using testing::TestDrive;

// Ten bytes read through a buffer of eight come as 8, 2 and 0. Reaching the end is no error, so a
// caller has to go by the count and not by the error.
TEST(DosHandlesTest, ReadsNearTheEndGiveTheBytesThatRemain) {
  TestDrive drive;
  drive.put("plum.pcc", "0123456789");
  Dos dos = drive.dos("C:\\");
  DosResult<int> handle = dos.openHandle("PLUM.PCC", 0x20);  // read, deny write
  ASSERT_TRUE(handle.ok());
  std::array<uint8_t, 8> buffer{};
  DosResult<std::size_t> got = dos.readHandle(handle.value, buffer);
  EXPECT_EQ(got.value, 8u);
  EXPECT_EQ(got.error, 0);
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "01234567");
  got = dos.readHandle(handle.value, buffer);
  EXPECT_EQ(got.value, 2u);
  EXPECT_EQ(got.error, 0);
  // Only the two bytes that were read are compared, since the count vouches for no more of the
  // buffer.
  EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 2), "89");
  got = dos.readHandle(handle.value, buffer);
  EXPECT_EQ(got.value, 0u);
  EXPECT_EQ(got.error, 0);
  EXPECT_EQ(dos.readHandle(handle.value, std::span<uint8_t>()).value, 0u);
  EXPECT_EQ(dos.closeHandle(handle.value), 0);
  EXPECT_EQ(dos.readHandle(handle.value, buffer).error, dos_error::kInvalidHandle);
}

TEST(DosHandlesTest, OpenResultsServeAsFileTests) {
  TestDrive drive;
  drive.put("HISCORE.KVT", "25    ");
  drive.put("LOCKED.TXT", "x");
  drive.makeReadOnly("LOCKED.TXT");
  drive.folder("CALENDAR");
  Dos dos = drive.dos("C:\\");
  struct Case {
    const char* name;
    int mode;
    int error;
  };
  for (Case c : {Case{"HiScore.Kvt", 0x40, 0}, Case{"hiscore.kvt", 2, 0},
                 Case{"MISSING.KVT", 0x40, dos_error::kFileNotFound},
                 Case{"NOWHERE\\HISCORE.KVT", 0, dos_error::kPathNotFound},
                 Case{"HISCORE.KVT\\X", 0, dos_error::kPathNotFound},
                 Case{"CALENDAR", 0, dos_error::kAccessDenied},
                 Case{"HISCORE.???", 0, dos_error::kFileNotFound},
                 Case{"*.*", 0, dos_error::kFileNotFound}, Case{"", 0, dos_error::kFileNotFound},
                 Case{"LOCKED.TXT", 0, 0}, Case{"LOCKED.TXT", 1, dos_error::kAccessDenied},
                 Case{"LOCKED.TXT", 2, dos_error::kAccessDenied},
                 Case{"HISCORE.KVT", 3, dos_error::kInvalidAccess},
                 Case{"HISCORE.KVT", -1, dos_error::kInvalidAccess}}) {
    DosResult<int> handle = dos.openHandle(c.name, c.mode);
    EXPECT_EQ(handle.error, c.error) << c.name << " mode " << c.mode;
    // Closing at once keeps one case's open handle from affecting the next.
    if (handle.ok()) {
      EXPECT_EQ(dos.closeHandle(handle.value), 0);
    }
  }
}

TEST(DosHandlesTest, AccessDecidesWhatAHandleMayDo) {
  TestDrive drive;
  drive.put("DATA.BIN", "abcdef");
  Dos dos = drive.dos("C:\\");
  std::array<uint8_t, 4> buffer{};

  DosResult<int> reader = dos.openHandle("DATA.BIN", 0);
  ASSERT_TRUE(reader.ok());
  // The file itself is writable, so the refusal comes from the mode the handle was opened with.
  EXPECT_EQ(dos.writeHandle(reader.value, asBytes("zz")).error, dos_error::kAccessDenied);
  dos.closeHandle(reader.value);

  DosResult<int> writer = dos.openHandle("DATA.BIN", 1);
  ASSERT_TRUE(writer.ok());
  EXPECT_EQ(dos.readHandle(writer.value, buffer).error, dos_error::kAccessDenied);
  // Opening for writing doesn't empty the file: two bytes go over "ab" at the start and "cdef"
  // stays.
  EXPECT_EQ(dos.writeHandle(writer.value, asBytes("XY")).value, 2u);
  dos.closeHandle(writer.value);
  EXPECT_EQ(drive.bytes("DATA.BIN"), "XYcdef");

  DosResult<int> both = dos.openHandle("DATA.BIN", 2);
  ASSERT_TRUE(both.ok());
  EXPECT_EQ(dos.readHandle(both.value, buffer).value, 4u);  // "XYcd"
  // Reading and writing share one position. After four bytes read, "1234" starts at offset 4,
  // covers "ef" and lengthens the file from six bytes to eight.
  EXPECT_EQ(dos.writeHandle(both.value, asBytes("1234")).value, 4u);
  dos.closeHandle(both.value);
  EXPECT_EQ(drive.bytes("DATA.BIN"), "XYcd1234");

  // Handles and record files do not mix.
  DosResult<int> records = dos.open("DATA.BIN", 2);
  ASSERT_TRUE(records.ok());
  // The file is still open here, so the number is refused for its kind and not for being closed.
  EXPECT_EQ(dos.readHandle(records.value, buffer).error, dos_error::kInvalidHandle);
  dos.close(records.value);
}

}  // namespace
}  // namespace zelvoria
