// Record files: fixed-length records numbered from 1.
#include <gtest/gtest.h>

#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/number_text.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria {
namespace {

using testing::TestDrive;

// Short or missing records read back padded with spaces, so expected values are built with this:
// "CCC" + blanks(7) is a full record of 10.
std::string blanks(std::size_t count) {
  return std::string(count, ' ');
}

TEST(DosRecordsTest, OpeningAMissingFileCreatesItEmpty) {
  TestDrive drive;
  drive.folder("GAMES");
  Dos dos = drive.dos("C:\\GAMES");
  // The name has no folder part, so it is looked up in the starting folder C:\GAMES. The host file
  // is made in capitals although the name is given in mixed case.
  DosResult<int> file = dos.open("Score.Kvt", 20);
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(dos.recordCount(file.value).value, 0);
  // Reading a record that was never written is not an error. It gives a full record of spaces and,
  // as the last check shows, adds no bytes to the file.
  EXPECT_EQ(dos.readRecord(file.value, 1).value, blanks(20));
  dos.close(file.value);
  EXPECT_TRUE(drive.exists("GAMES/SCORE.KVT"));
  EXPECT_EQ(drive.bytes("GAMES/SCORE.KVT"), "");
}

TEST(DosRecordsTest, CountIsTheLengthDividedByTheRecordLength) {
  TestDrive drive;
  drive.put("R.KVT", std::string(45, 'x'));
  Dos dos = drive.dos("C:\\");
  struct Case {
    int record_length;
    long count;
  };
  // The division rounds down and the rest is not counted: 45 / 20 gives 2 with 5 bytes over, 45 /
  // 4 gives 11 with 1 over, and 45 / 46 gives 0 although the file is not empty.
  for (Case c : {Case{20, 2}, Case{45, 1}, Case{46, 0}, Case{1, 45}, Case{4, 11}}) {
    DosResult<int> file = dos.open("R.KVT", c.record_length);
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(dos.recordCount(file.value).value, c.count) << c.record_length;
    dos.close(file.value);
  }
}

TEST(DosRecordsTest, RecordsPastTheEndAndTheMissingTailReadAsBlanks) {
  TestDrive drive;
  drive.put("R.KVT", "AAAAAAAAAABBBBBBBBBBCCC");
  Dos dos = drive.dos("C:\\");
  DosResult<int> file = dos.open("r.kvt", 10);
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(dos.readRecord(file.value, 1).value, "AAAAAAAAAA");
  EXPECT_EQ(dos.readRecord(file.value, 2).value, "BBBBBBBBBB");
  // Record 3 starts at offset 20 of 23 bytes, so three bytes come from the file and seven are
  // filled in.
  EXPECT_EQ(dos.readRecord(file.value, 3).value, "CCC" + blanks(7));
  EXPECT_EQ(dos.readRecord(file.value, 4).value, blanks(10));
  EXPECT_EQ(dos.readRecord(file.value, 1000000).value, blanks(10));
  // 23 / 10 gives 2: the partial third record can be read but is not counted, so a loop up to
  // recordCount does not reach it.
  EXPECT_EQ(dos.recordCount(file.value).value, 2);
  dos.close(file.value);
  EXPECT_EQ(drive.bytes("R.KVT"), "AAAAAAAAAABBBBBBBBBBCCC");  // reading wrote nothing
}

TEST(DosRecordsTest, RecordsReadOneByOneMatchTheFileAcrossManyBlocks) {
  TestDrive drive;
  std::string bytes;
  // Stepping by 7 visits all 26 letters before one repeats, and i / 26 moves the pattern on by one
  // letter in the next run. Neighbouring records therefore differ, and a read at a slightly wrong
  // offset shows.
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>('A' + (i * 7 + i / 26) % 26);
  drive.put("BIG.KVT", bytes);
  Dos dos = drive.dos("C:\\");
  DosResult<int> file = dos.open("BIG.KVT", 7);
  ASSERT_TRUE(file.ok());
  // Forwards, backwards and past the end, across block edges.
  for (long record : {1L, 2L, 585L, 586L, 429L, 1L, 428L, 587L, 900L}) {
    // Records count from 1 and offsets from 0. Record 429 starts at 428 * 7 = 2996, so it holds
    // the last 4 of the 3000 bytes and 3 blanks; record 585 starts at 4088, past the end.
    const std::size_t at = static_cast<std::size_t>(record - 1) * 7;
    // substr throws when its start lies beyond the string, so records past the end take the empty
    // string, which the resize then turns into seven blanks.
    std::string expected = at < bytes.size() ? bytes.substr(at, 7) : "";
    expected.resize(7, ' ');
    EXPECT_EQ(dos.readRecord(file.value, record).value, expected) << record;
  }
  dos.close(file.value);
}

TEST(DosRecordsTest, AReadSeesEveryWriteOfTheDrivesAtOnce) {
  // Record 1 is read (and what follows it read ahead) before each write;
  // the same handle must then read the write back at once.
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. The reading handle
    // is passed in for the case that writes through it; the others leave that parameter unnamed.
    void (*write)(Dos& dos, int reader);
    const char* second;  // record 2 afterwards
  } cases[] = {
      {"through the same handle",
       [](Dos& dos, int reader) { EXPECT_EQ(dos.writeRecord(reader, 2, "same"), 0); }, "same"},
      {"through another record handle",
       [](Dos& dos, int) {
         DosResult<int> other = dos.open("R.KVT", 4);
         // A failed ASSERT returns from the lambda only, so the outer loop still goes on to its
         // read of record 2.
         ASSERT_TRUE(other.ok());
         // Eight bytes at a record length of 4 fill records 2 and 3 in one call, so record 2
         // becomes "both".
         EXPECT_EQ(dos.writeRecords(other.value, 2, "bothrecs"), 0);
         dos.close(other.value);
       },
       "both"},
      {"through a byte handle",
       [](Dos& dos, int) {
         DosResult<int> other = dos.openHandle("R.KVT", 2);
         ASSERT_TRUE(other.ok());
         // Byte handles seek by offset from 0. With records of 4, offset 4 is the first byte of
         // record 2.
         EXPECT_EQ(dos.seekHandle(other.value, 4), 0);
         EXPECT_TRUE(dos.writeHandle(other.value, testing::asBytes("byte")).ok());
         dos.closeHandle(other.value);
       },
       "byte"},
      {"as a whole new file",
       [](Dos& dos, int) { EXPECT_EQ(dos.replaceWhole("R.KVT", testing::asBytes("0123new!")), 0); },
       "new!"},
      {"as text over it",
       [](Dos& dos, int) {
         DosResult<int> text = dos.createText("R.KVT");
         ASSERT_TRUE(text.ok());
         // "ab" and its CR LF are four bytes, which is just record 1, so record 2 must now read as
         // blanks and not as the old "2222".
         EXPECT_EQ(dos.writeLine(text.value, "ab"), 0);
         dos.close(text.value);
       },
       "    "},  // the file now ends after record 1
  };
  for (const Case& c : cases) {
    // Each case rewrites R.KVT, so each gets a new drive with the same 16 starting bytes.
    TestDrive drive;
    drive.put("R.KVT", "1111222233334444");
    Dos dos = drive.dos("C:\\");
    DosResult<int> reader = dos.open("R.KVT", 4);
    ASSERT_TRUE(reader.ok());
    ASSERT_EQ(dos.readRecord(reader.value, 1).value, "1111");
    c.write(dos, reader.value);
    EXPECT_EQ(dos.readRecord(reader.value, 2).value, c.second) << c.what;
    dos.close(reader.value);
  }
}

TEST(DosRecordsTest, WritingPastTheEndFillsTheGapWithBlankRecords) {
  TestDrive drive;
  Dos dos = drive.dos("C:\\");
  DosResult<int> file = dos.open("GAP.KVT", 6);
  ASSERT_TRUE(file.ok());
  // Record 3 starts at offset 12, so the 12 bytes before it must be made up, and they are spaces,
  // not zeros. The later write of record 1 replaces only the first six of them.
  ASSERT_EQ(dos.writeRecord(file.value, 3, "third!"), 0);
  EXPECT_EQ(dos.recordCount(file.value).value, 3);
  ASSERT_EQ(dos.writeRecord(file.value, 1, "first!"), 0);
  dos.close(file.value);
  EXPECT_EQ(drive.bytes("GAP.KVT"), "first!" + blanks(6) + "third!");
}

TEST(DosRecordsTest, BytesArePaddedOrCutToTheRecordLength) {
  TestDrive drive;
  Dos dos = drive.dos("C:\\");
  DosResult<int> file = dos.open("PAD.KVT", 5);
  ASSERT_TRUE(file.ok());
  ASSERT_EQ(dos.writeRecord(file.value, 1, "AB"), 0);
  ASSERT_EQ(dos.writeRecord(file.value, 2, "CCCCC"), 0);
  ASSERT_EQ(dos.writeRecord(file.value, 1, "DDDDDDDDDD"), 0);  // must not reach record 2
  dos.close(file.value);
  EXPECT_EQ(drive.bytes("PAD.KVT"), "DDDDDCCCCC");
}

TEST(DosRecordsTest, RecordNumbersBelowOneAreRefusedAndNeverGrowTheFile) {
  TestDrive drive;
  drive.put("R.KVT", "0123456789");
  Dos dos = drive.dos("C:\\");
  DosResult<int> file = dos.open("R.KVT", 5);
  ASSERT_TRUE(file.ok());
  // Record 0 would start at (0 - 1) * 5 = -5, before the file. Reads refuse such numbers too,
  // unlike numbers past the end, which give blanks.
  for (long record : {0L, -1L, -1000000L}) {
    EXPECT_EQ(dos.writeRecord(file.value, record, "XXXXX"), dos_error::kInvalidParameter) << record;
    EXPECT_EQ(dos.readRecord(file.value, record).error, dos_error::kInvalidParameter) << record;
  }
  dos.close(file.value);
  EXPECT_EQ(drive.bytes("R.KVT"), "0123456789");
}

TEST(DosRecordsTest, RecordsBeyondWhatADosFileHoldsAreRefused) {
  TestDrive drive;
  Dos dos = drive.dos("C:\\");
  DosResult<int> file = dos.open("BIG.KVT", 20);
  ASSERT_TRUE(file.ok());
  // Record 214748365 would end past 4 GiB - 1.
  EXPECT_EQ(dos.writeRecord(file.value, 214748365L, "x"), dos_error::kInvalidParameter);
  // 214748365 * 20 is 4294967300, above the limit of 4294967295, while the record before it would
  // end at 4294967280. A read is refused here as well, although nearer records past the end read
  // as blanks.
  EXPECT_EQ(dos.readRecord(file.value, 214748365L).error, dos_error::kInvalidParameter);
  EXPECT_EQ(dos.recordCount(file.value).value, 0);
  dos.close(file.value);
}

TEST(DosRecordsTest, AFileWithAPartialLastRecordKeepsItsBytes) {
  TestDrive drive;
  const std::string original = "11111222223";  // two records of 5 and one byte over
  drive.put("P.KVT", original);
  Dos dos = drive.dos("C:\\");
  DosResult<int> file = dos.open("P.KVT", 5);
  ASSERT_TRUE(file.ok());
  ASSERT_EQ(dos.writeRecord(file.value, 1, "aaaaa"), 0);
  dos.close(file.value);
  EXPECT_EQ(drive.bytes("P.KVT"), "aaaaa222223");

  // Opening again makes the second write start from what the first one left on the drive.
  file = dos.open("P.KVT", 5);
  ASSERT_TRUE(file.ok());
  // Record 5 starts at offset 20 and the file is 11 bytes long, so 9 blanks go in between. The
  // stray "3" thereby becomes the first byte of record 3.
  ASSERT_EQ(dos.writeRecord(file.value, 5, "eeeee"), 0);
  dos.close(file.value);
  // The stray byte stays; the gap after it is blank up to record 5.
  EXPECT_EQ(drive.bytes("P.KVT"), "aaaaa222223" + blanks(9) + "eeeee");
}

TEST(DosRecordsTest, TwentyByteScoreRecordsRoundTrip) {
  TestDrive drive;
  Dos dos = drive.dos("C:\\");
  DosResult<int> file = dos.open("Score.Kvt", 20);
  ASSERT_TRUE(file.ok());
  ASSERT_EQ(dos.recordCount(file.value).value, 0);
  // Writing ten blank records fixes the file at 200 bytes, so the count is 10 afterwards although
  // only two records get a name and a number.
  for (long i = 1; i <= 10; ++i) ASSERT_EQ(dos.writeRecord(file.value, i, blanks(20)), 0);
  const std::string record = "Ada       40000     ";
  ASSERT_EQ(dos.writeRecord(file.value, 1, record), 0);
  ASSERT_EQ(dos.writeRecord(file.value, 2, "Bob       -7"), 0);
  dos.close(file.value);

  std::string expected = record + "Bob       -7        " + std::string(160, ' ');
  EXPECT_EQ(drive.bytes("SCORE.KVT"), expected);

  file = dos.open("SCORE.KVT", 20);
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(dos.recordCount(file.value).value, 10);
  std::string first = dos.readRecord(file.value, 1).value;
  EXPECT_EQ(first, record);
  // The name takes the first ten characters and the number starts at offset 10. The field keeps
  // its padding, so the conversion has to cope with the spaces after 40000.
  EXPECT_EQ(tolerantNumber(first.substr(10)), 40000.0);
  EXPECT_EQ(tolerantNumber(dos.readRecord(file.value, 2).value.substr(10)), -7.0);
  // Record 3 was only ever written as blanks, and an all-blank field converts to 0.
  EXPECT_EQ(tolerantNumber(dos.readRecord(file.value, 3).value.substr(10)), 0.0);
  dos.close(file.value);
}

TEST(DosRecordsTest, AReadOnlyFileOpensForReadingOnly) {
  TestDrive drive;
  drive.put("MouseSpd.Kvt", "   3");
  drive.makeReadOnly("MouseSpd.Kvt");
  Dos dos = drive.dos("C:\\");
  DosResult<int> file = dos.open("MOUSESPD.KVT", 4);
  // Opening succeeds on a read-only file. The refusal comes only with a write, both over record 1
  // and for record 2, which would lengthen the file.
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(dos.readRecord(file.value, 1).value, "   3");
  EXPECT_EQ(dos.writeRecord(file.value, 1, "   9"), dos_error::kAccessDenied);
  EXPECT_EQ(dos.writeRecord(file.value, 2, "   9"), dos_error::kAccessDenied);
  dos.close(file.value);
  EXPECT_EQ(drive.bytes("MouseSpd.Kvt"), "   3");
}

TEST(DosRecordsTest, OpenFailures) {
  TestDrive drive;
  drive.folder("CALENDAR");
  Dos dos = drive.dos("C:\\");
  struct Case {
    const char* name;
    int record_length;
    int error;
  };
  // A folder named as a file gives access denied, but with a backslash after it the same name
  // gives path not found, as wildcards do.
  for (Case c : {Case{"X.KVT", 0, dos_error::kInvalidParameter},
                 Case{"X.KVT", 32768, dos_error::kInvalidParameter},
                 Case{"CALENDAR", 20, dos_error::kAccessDenied},
                 Case{"NOWHERE\\X.KVT", 20, dos_error::kPathNotFound},
                 Case{"CALENDAR\\", 20, dos_error::kPathNotFound},
                 Case{"RMR?????.???", 20, dos_error::kPathNotFound},
                 Case{"A:\\X.KVT", 20, dos_error::kDriveNotReady}}) {
    EXPECT_EQ(dos.open(c.name, c.record_length).error, c.error) << c.name;
  }
  // Since open creates files that are missing, this makes sure that no refused call left one
  // behind.
  EXPECT_EQ(drive.hostNames(), (std::set<std::string>{"CALENDAR"}));
}

TEST(DosRecordsTest, HandlesRunOutAfterFifteenOpenFiles) {
  TestDrive drive;
  Dos dos = drive.dos("C:\\");
  std::vector<int> handles;
  // DOS keeps handles 0 to 4 for its standard devices, so of 20 handles the 15 from 5 to 19 are
  // left for files.
  for (int i = 0; i < 15; ++i) {
    DosResult<int> file = dos.open("F" + std::to_string(i) + ".KVT", 4);
    ASSERT_TRUE(file.ok()) << i;
    handles.push_back(file.value);
  }
  EXPECT_EQ(handles.front(), 5);
  EXPECT_EQ(handles.back(), 19);
  EXPECT_EQ(dos.open("ONEMORE.KVT", 4).error, dos_error::kTooManyOpenFiles);
  EXPECT_FALSE(drive.exists("ONEMORE.KVT"));  // refused before anything was made

  EXPECT_EQ(dos.close(7), 0);
  EXPECT_EQ(dos.close(7), dos_error::kInvalidHandle);
  EXPECT_EQ(dos.open("ONEMORE.KVT", 4).value, 7);  // the lowest free handle again
  dos.closeAll();
  // After closeAll the old number 5 must be refused by reading, writing and counting alike.
  EXPECT_EQ(dos.readRecord(5, 1).error, dos_error::kInvalidHandle);
  EXPECT_EQ(dos.writeRecord(5, 1, "x"), dos_error::kInvalidHandle);
  EXPECT_EQ(dos.recordCount(5).error, dos_error::kInvalidHandle);
}

}  // namespace
}  // namespace zelvoria
