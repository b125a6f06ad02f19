// Text files: written with CR LF, read line by line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria {
namespace {

using testing::TestDrive;

// Asks atEnd before each readLine, because reading at the end is an error and not an empty line.
// Empty lines in the middle are kept.
std::vector<std::string> readAllLines(Dos& dos, std::string_view name) {
  std::vector<std::string> lines;
  DosResult<int> file = dos.openText(name);
  EXPECT_TRUE(file.ok()) << name;
  while (!dos.atEnd(file.value)) {
    DosResult<std::string> line = dos.readLine(file.value);
    EXPECT_TRUE(line.ok());
    // Without this a line that keeps failing could leave atEnd false and the loop running for
    // ever.
    if (!line.ok()) break;
    lines.push_back(line.value);
  }
  dos.close(file.value);
  return lines;
}

TEST(DosTextFilesTest, LinesAreWrittenWithCrLfAndAnOldFileIsReplaced) {
  TestDrive drive;
  // These 47 bytes are more than the 40 written below, so any old tail left in place would show in
  // the comparison.
  drive.put("P6.BAT", "a much longer old content that must disappear\r\n");
  Dos dos = drive.dos("C:\\");
  // The path holds two backslashes after the drive once C++ has read the escapes, and they count
  // as one.
  DosResult<int> file = dos.createText("C:\\\\P6.BAT");
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(dos.writeLine(file.value, "@ECHO OFF"), 0);
  EXPECT_EQ(dos.writeLine(file.value, "EDIT c:\\AUTOEXEC.BA1"), 0);
  // An empty line still writes its CR LF.
  EXPECT_EQ(dos.writeLine(file.value, ""), 0);
  EXPECT_EQ(dos.writeLine(file.value, "CD\\"), 0);
  dos.close(file.value);
  EXPECT_EQ(drive.bytes("P6.BAT"), "@ECHO OFF\r\nEDIT c:\\AUTOEXEC.BA1\r\n\r\nCD\\\r\n");
}

TEST(DosTextFilesTest, LinesEndWithCrLfLfOrCr) {
  TestDrive drive;
  // CR LF counts as one line end, so the two pairs after "four" give a single empty line. A lone
  // CR ends "three", and the last line counts without any end.
  drive.put("AUTOEXEC.BAT", "one\r\ntwo\nthree\rfour\r\n\r\nlast without end");
  Dos dos = drive.dos("C:\\");
  EXPECT_EQ(readAllLines(dos, "autoexec.bat"),
            (std::vector<std::string>{"one", "two", "three", "four", "", "last without end"}));
}

TEST(DosTextFilesTest, EndIsSeenAfterTheLastLineAndAtCtrlZ) {
  TestDrive drive;
  // The CR LF after "b" closes that line and does not start an empty third one.
  drive.put("TWO.TXT", "a\r\nb\r\n");
  drive.put("EOF.TXT", "a\r\nb\r\n\x1A garbage after the end mark\r\n");
  drive.put("EMPTY.TXT", "");
  Dos dos = drive.dos("C:\\");

  DosResult<int> file = dos.openText("TWO.TXT");
  ASSERT_TRUE(file.ok());
  EXPECT_FALSE(dos.atEnd(file.value));
  EXPECT_EQ(dos.readLine(file.value).value, "a");
  EXPECT_FALSE(dos.atEnd(file.value));
  EXPECT_EQ(dos.readLine(file.value).value, "b");
  EXPECT_TRUE(dos.atEnd(file.value));
  // Reading on gives an error, which lets a caller tell the end from an empty line.
  EXPECT_EQ(dos.readLine(file.value).error, dos_error::kReadPastEnd);
  dos.close(file.value);

  EXPECT_EQ(readAllLines(dos, "EOF.TXT"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(readAllLines(dos, "EMPTY.TXT").empty());
}

TEST(DosTextFilesTest, LongLinesCrossTheReadChunks) {
  TestDrive drive;
  // The line must come back in one piece, with nothing lost or doubled where two chunks meet.
  std::string long_line(10000, 'x');
  drive.put("LONG.TXT", long_line + "\r\nshort\r\n");
  Dos dos = drive.dos("C:\\");
  EXPECT_EQ(readAllLines(dos, "LONG.TXT"), (std::vector<std::string>{long_line, "short"}));
}

TEST(DosTextFilesTest, Failures) {
  TestDrive drive;
  drive.put("CONFIG.SYS", "FILES=20\r\n");
  drive.makeReadOnly("CONFIG.SYS");
  drive.folder("SUB");
  Dos dos = drive.dos("C:\\");
  // Unlike open for record files, openText does not create a missing file.
  EXPECT_EQ(dos.openText("MISSING.TXT").error, dos_error::kFileNotFound);
  EXPECT_EQ(dos.openText("NOWHERE\\X.TXT").error, dos_error::kPathNotFound);
  EXPECT_EQ(dos.openText("SUB").error, dos_error::kAccessDenied);
  // The refusal has to come before the old contents are cleared; the byte check below depends on
  // that.
  EXPECT_EQ(dos.createText("CONFIG.SYS").error, dos_error::kAccessDenied);
  EXPECT_EQ(dos.createText("SUB").error, dos_error::kAccessDenied);
  EXPECT_EQ(dos.createText("NOWHERE\\X.TXT").error, dos_error::kPathNotFound);
  EXPECT_EQ(drive.bytes("CONFIG.SYS"), "FILES=20\r\n");

  // A file read as text is not one to write lines to, and the other way round.
  DosResult<int> in = dos.openText("CONFIG.SYS");
  ASSERT_TRUE(in.ok());
  EXPECT_EQ(dos.writeLine(in.value, "x"), dos_error::kInvalidHandle);
  DosResult<int> out = dos.createText("NEW.TXT");
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(dos.readLine(out.value).error, dos_error::kInvalidHandle);
  // A handle opened for writing reports its end at once, so a loop that reads until atEnd stops
  // without reading.
  EXPECT_TRUE(dos.atEnd(out.value));
  dos.closeAll();
  EXPECT_EQ(drive.bytes("CONFIG.SYS"), "FILES=20\r\n");
}

}  // namespace
}  // namespace zelvoria
