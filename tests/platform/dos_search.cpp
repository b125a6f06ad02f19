// Directory searches with the 43-byte find record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "tests/platform/dos_faulty_host.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria {
namespace {

using testing::FaultyFileSystem;
using testing::HostFaults;
using testing::TestDrive;

std::vector<std::string> search(Dos& dos, std::string_view pattern, int attributes,
                                int* first_error = nullptr) {
  std::vector<std::string> names;
  SearchBlock block;
  int rc = dos.findFirst(pattern, attributes, block);
  if (first_error != nullptr) *first_error = rc;
  // A search that never ends stops here instead of hanging the test.
  for (; rc == 0 && names.size() < 10000; rc = dos.findNext(block)) names.push_back(block.name());
  EXPECT_TRUE(rc == dos_error::kNoMoreFiles || names.empty()) << pattern << ": ended with " << rc;
  return names;
}

class DosSearchTest : public ::testing::Test {
 protected:
  DosSearchTest() {
    for (const char* name :
         {"AUTOEXEC.BAT", "autoexec.ba1", "Autoexec.001", "AUTOEXEC", "AUTOEXEC.BAC", "CONFIG.SYS",
          "RMR02141.994", "RMR03052.001", "RMR.1", "README", "notes.txt"}) {
      drive_.put(name, "x");
    }
    drive_.put("CALENDAR/RMR02141.994", "reminder");
    drive_.put("CALENDAR/QUOTES.KVT", "quotes");
  }
  TestDrive drive_;
};

TEST_F(DosSearchTest, WildcardsMatchAsDosMatchesThem) {
  Dos dos = drive_.dos("C:\\");
  using Names = std::vector<std::string>;
  const Names all = {"AUTOEXEC",     "AUTOEXEC.001", "AUTOEXEC.BA1", "AUTOEXEC.BAC",
                     "AUTOEXEC.BAT", "CONFIG.SYS",   "NOTES.TXT",    "README",
                     "RMR.1",        "RMR02141.994", "RMR03052.001"};
  struct Case {
    const char* pattern;
    Names names;
  };
  const Case cases[] = {
      {"*.*", all},
      {"", all},
      {"????????.???", all},
      {"C:\\Autoexec.???",
       {"AUTOEXEC", "AUTOEXEC.001", "AUTOEXEC.BA1", "AUTOEXEC.BAC", "AUTOEXEC.BAT"}},
      {"Config.???", {"CONFIG.SYS"}},
      // "?" also matches the blanks after a short name.
      {"RMR?????.???", {"RMR.1", "RMR02141.994", "RMR03052.001"}},
      {"RMR?????.9??", {"RMR02141.994"}},
      // "*" without an extension finds the names without one.
      {"*", {"AUTOEXEC", "README"}},
      {"*.BA?", {"AUTOEXEC.BA1", "AUTOEXEC.BAC", "AUTOEXEC.BAT"}},
      // What follows "*" within its part is ignored.
      {"A*XYZ.B*Q", {"AUTOEXEC.BA1", "AUTOEXEC.BAC", "AUTOEXEC.BAT"}},
      {"notes.txt", {"NOTES.TXT"}},
      {"C:\\\\README", {"README"}},
      {"CALENDAR\\RMR?????.???", {"RMR02141.994"}},
      {"c:/calendar/*.kvt", {"QUOTES.KVT"}},
      // Names are cut to 8.3 before they are matched.
      {"AUTOEXECUTE.BATCH", {"AUTOEXEC.BAT"}},
  };
  for (const Case& c : cases) EXPECT_EQ(search(dos, c.pattern, 0), c.names) << c.pattern;
}

TEST_F(DosSearchTest, FoldersAndDotEntriesOnlyWhenAsked) {
  drive_.folder("CALENDAR/OLD");
  Dos dos = drive_.dos("C:\\CALENDAR");
  EXPECT_EQ(search(dos, "*.*", 0), (std::vector<std::string>{"QUOTES.KVT", "RMR02141.994"}));
  EXPECT_EQ(search(dos, "*.*", 0x10),
            (std::vector<std::string>{".", "..", "OLD", "QUOTES.KVT", "RMR02141.994"}));
  EXPECT_EQ(search(dos, "OLD\\*.*", 0x10), (std::vector<std::string>{".", ".."}));
  EXPECT_EQ(search(dos, "OLD\\*.*", 0), std::vector<std::string>{});
  // The root has no dot entries.
  EXPECT_EQ(search(dos, "\\C*", 0x10), (std::vector<std::string>{"CALENDAR"}));
  EXPECT_EQ(search(dos, "\\CALENDAR", 0), std::vector<std::string>{});

  SearchBlock block;
  ASSERT_EQ(dos.findFirst("OLD", 0x10, block), 0);
  EXPECT_EQ(block.attribute(), 0x10);
  EXPECT_EQ(block.fileSize(), 0u);
}

TEST(DosSearchAttributesTest, HiddenSystemAndReadOnlyFollowDosRules) {
  TestDrive drive;
  for (const char* name :
       {"AUTOEXEC.BAT", "AUTOEXEC.HID", "AUTOEXEC.SYS", "AUTOEXEC.RO", "AUTOEXEC.HS"}) {
    drive.put(name, "x");
  }
  drive.makeReadOnly("AUTOEXEC.RO");
  HostFaults faults;
  faults.dos_attributes = {{"AUTOEXEC.HID", 0x02}, {"AUTOEXEC.SYS", 0x04}, {"AUTOEXEC.HS", 0x06}};
  Dos dos(drive.root(), "C:\\", std::make_unique<FaultyFileSystem>(faults));

  using Names = std::vector<std::string>;
  struct Case {
    int attributes;
    Names names;
  };
  for (const Case& c :
       {Case{0, {"AUTOEXEC.BAT", "AUTOEXEC.RO"}}, Case{0x01, {"AUTOEXEC.BAT", "AUTOEXEC.RO"}},
        Case{0x20, {"AUTOEXEC.BAT", "AUTOEXEC.RO"}},
        Case{0x02, {"AUTOEXEC.BAT", "AUTOEXEC.HID", "AUTOEXEC.RO"}},
        Case{0x04, {"AUTOEXEC.BAT", "AUTOEXEC.RO", "AUTOEXEC.SYS"}},
        Case{0x07, {"AUTOEXEC.BAT", "AUTOEXEC.HID", "AUTOEXEC.HS", "AUTOEXEC.RO", "AUTOEXEC.SYS"}},
        Case{0x08, {}}, Case{0x0A, {"AUTOEXEC.BAT", "AUTOEXEC.HID", "AUTOEXEC.RO"}}}) {
    EXPECT_EQ(search(dos, "Autoexec.???", c.attributes), c.names) << c.attributes;
  }

  SearchBlock block;
  ASSERT_EQ(dos.findFirst("AUTOEXEC.RO", 0, block), 0);
  EXPECT_EQ(block.attribute(), 0x21);  // archive and read-only
  ASSERT_EQ(dos.findFirst("AUTOEXEC.HS", 7, block), 0);
  EXPECT_EQ(block.attribute(), 0x26);
}

TEST(DosSearchBlockTest, TheFoundEntryIsLaidOutAsDosLaysItOut) {
  TestDrive drive;
  std::filesystem::path path = drive.put("calendar/rmr02141.994", std::string(70000, 'r'));
  // 14 February 1994, 13:45:31 local time.
  std::tm local{};
  local.tm_year = 94;
  local.tm_mon = 1;
  local.tm_mday = 14;
  local.tm_hour = 13;
  local.tm_min = 45;
  local.tm_sec = 31;
  local.tm_isdst = -1;
  timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  Dos dos = drive.dos("C:\\");

  SearchBlock block;
  block.bytes.fill(0xEE);
  ASSERT_EQ(dos.findFirst("C:\\CALENDAR\\RMR?????.???", 0, block), 0);
  EXPECT_EQ(block.attribute(), 0x20);
  EXPECT_EQ(block.fileSize(), 70000u);
  EXPECT_EQ(block.date(), (14 << 9) | (2 << 5) | 14);
  EXPECT_EQ(block.time(), (13 << 11) | (45 << 5) | 15);
  const std::string name = "RMR02141.994";
  EXPECT_TRUE(std::equal(name.begin(), name.end(), block.bytes.begin() + 30));
  EXPECT_EQ(block.bytes[42], 0);
  EXPECT_EQ(block.name(), name);
  EXPECT_EQ(dosStamp(0).date, (0 << 9) | (1 << 5) | 1);  // before 1980: held to 1 January 1980
}

TEST_F(DosSearchTest, TwoSearchesAndOtherFileWorkDoNotDisturbEachOther) {
  Dos dos = drive_.dos("C:\\");
  SearchBlock outer;
  SearchBlock inner;
  std::vector<std::string> outer_names;
  std::vector<std::string> inner_names;
  ASSERT_EQ(dos.findFirst("Autoexec.???", 7, outer), 0);
  outer_names.push_back(outer.name());
  ASSERT_EQ(dos.findFirst("CALENDAR\\*.*", 0, inner), 0);
  inner_names.push_back(inner.name());

  // Other file work in between: a file made and read, one deleted (the
  // entry the outer search found last), a folder changed.
  DosResult<int> file = dos.open("CALENDAR\\REMRICON.KVT", 10);
  ASSERT_TRUE(file.ok());
  ASSERT_EQ(dos.writeRecord(file.value, 1, "key"), 0);
  dos.close(file.value);
  ASSERT_EQ(dos.remove(outer.name()), 0);
  ASSERT_EQ(dos.changeDir("CALENDAR"), 0);

  for (int i = 0; i < 10; ++i) {
    if (dos.findNext(outer) == 0) outer_names.push_back(outer.name());
    if (dos.findNext(inner) == 0) inner_names.push_back(inner.name());
  }
  EXPECT_EQ(outer_names, (std::vector<std::string>{"AUTOEXEC", "AUTOEXEC.001", "AUTOEXEC.BA1",
                                                   "AUTOEXEC.BAC", "AUTOEXEC.BAT"}));
  // The inner search sees the new file, which sorts after its first entry.
  EXPECT_EQ(inner_names, (std::vector<std::string>{"QUOTES.KVT", "REMRICON.KVT", "RMR02141.994"}));
  EXPECT_EQ(dos.findNext(outer), dos_error::kNoMoreFiles);
  EXPECT_EQ(dos.findNext(outer), dos_error::kNoMoreFiles);  // stays ended
}

TEST_F(DosSearchTest, ChangesMadeOnTheHostShowAtOnce) {
  Dos dos = drive_.dos("C:\\");
  EXPECT_EQ(search(dos, "CALENDAR\\*.KVT", 0), (std::vector<std::string>{"QUOTES.KVT"}));
  drive_.put("CALENDAR/FNOTES.KVT", "new");
  std::filesystem::remove(drive_.root() / "CALENDAR" / "QUOTES.KVT");
  EXPECT_EQ(search(dos, "CALENDAR\\*.KVT", 0), (std::vector<std::string>{"FNOTES.KVT"}));
  EXPECT_EQ(dos.openHandle("CALENDAR\\QUOTES.KVT", 0).error, dos_error::kFileNotFound);
}

TEST(DosSearchSpeedTest, ManyEntriesAreSearchedQuickly) {
  // Folders whose names were read long after their last change are not
  // read again for every entry: old folders are searched quickly.
  TestDrive drive;
  char name[32];
  for (int i = 0; i < 3000; ++i) {
    std::snprintf(name, sizeof name, "N%07d.TXT", i);
    drive.put(std::string("BIG/") + name, "");
  }
  timespec old_times[2] = {{1000000000, 0}, {1000000000, 0}};  // 2001
  ASSERT_EQ(utimensat(AT_FDCWD, (drive.root() / "BIG").c_str(), old_times, 0), 0);
  Dos dos = drive.dos("C:\\BIG");
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(search(dos, "*.TXT", 0).size(), 3000u);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("searched 3000 entries in %.3f s\n", seconds);
  EXPECT_LT(seconds, 2.0);  // reading the folder for each of them takes far longer
}

TEST(DosSearchSpeedTest, ASearchReadsAFolderChangedJustNowOnce) {
  TestDrive drive;
  char name[32];
  for (int i = 0; i < 1000; ++i) {
    std::snprintf(name, sizeof name, "RMR%05d.%03d", i / 7, i % 1000);
    drive.put(std::string("CALENDAR/") + name, "reminder");
  }
  HostFaults faults;
  Dos dos(drive.root(), "C:\\", std::make_unique<FaultyFileSystem>(faults));
  EXPECT_EQ(search(dos, "CALENDAR\\RMR*.*", 0).size(), 1000u);
  EXPECT_EQ(faults.listings["CALENDAR"], 1);

  // The calendar's word search: every file found is opened and its records
  // read one by one. The folder is read once, for FindFirst; each file costs
  // a fixed few looks at the host (the folder and the entry at the search
  // step, the folder part and the entry at the open) and one read of its
  // bytes, however many files the folder holds.
  faults.listings.clear();
  faults.looks = 0;
  faults.reads = 0;
  SearchBlock block;
  int found = 0;
  for (int rc = dos.findFirst("CALENDAR\\RMR*.*", 0, block); rc == 0; rc = dos.findNext(block)) {
    DosResult<int> file = dos.open("CALENDAR\\" + block.name(), 4);
    ASSERT_TRUE(file.ok()) << block.name();
    long record = 0;
    for (const char* bytes : {"remi", "nder", "    "}) {
      EXPECT_EQ(dos.readRecord(file.value, ++record).value, bytes);
    }
    dos.close(file.value);
    ++found;
  }
  EXPECT_EQ(found, 1000);
  EXPECT_EQ(faults.listings["CALENDAR"], 1);
  EXPECT_LE(faults.looks, 4 * found + 4);
  EXPECT_EQ(faults.reads, found);
}

TEST(DosSearchListingTest, ASearchFollowsItsFolderChangingMeanwhile) {
  TestDrive drive;
  for (const char* name : {"A.TXT", "C.TXT", "E.TXT"}) drive.put(name, "x");
  Dos dos(drive.root(), "C:\\");
  SearchBlock block;
  ASSERT_EQ(dos.findFirst("*.TXT", 0, block), 0);
  EXPECT_EQ(block.name(), "A.TXT");
  // On the host: one entry still to come goes, one comes, and the folder's
  // time of change moves on.
  std::filesystem::remove(drive.root() / "C.TXT");
  drive.put("D.TXT", "x");
  timespec later[2] = {{2000000000, 0}, {2000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, drive.root().c_str(), later, 0), 0);
  std::vector<std::string> rest;
  while (dos.findNext(block) == 0) rest.push_back(block.name());
  EXPECT_EQ(rest, (std::vector<std::string>{"D.TXT", "E.TXT"}));
}

TEST_F(DosSearchTest, ErrorNumbers) {
  Dos dos = drive_.dos("C:\\");
  struct Case {
    const char* pattern;
    int attributes;
    int error;
  };
  for (Case c :
       {Case{"*.XYZ", 0, dos_error::kNoMoreFiles},
        Case{"NOTHERE.TXT", 0, dos_error::kNoMoreFiles},  // MS-DOS says 18 here too
        Case{"CALENDAR", 0, dos_error::kNoMoreFiles},     // a folder without 10h
        Case{"NOFOLDER\\*.*", 0, dos_error::kPathNotFound},
        Case{"NOFOLDER\\PLAIN.TXT", 0, dos_error::kPathNotFound},
        Case{"CONFIG.SYS\\*.*", 0, dos_error::kPathNotFound},
        Case{"NO*\\*.*", 0x10, dos_error::kPathNotFound},
        Case{"NOFOLDER\\A+B", 0, dos_error::kPathNotFound}, Case{"A+B", 0, dos_error::kNoMoreFiles},
        Case{"CALENDAR\\", 0x10, dos_error::kNoMoreFiles},
        Case{"A:*.*", 0, dos_error::kDriveNotReady}}) {
    SearchBlock block;
    EXPECT_EQ(dos.findFirst(c.pattern, c.attributes, block), c.error) << c.pattern;
    EXPECT_EQ(dos.findNext(block), dos_error::kNoMoreFiles) << c.pattern;
  }
  SearchBlock untouched;
  EXPECT_EQ(dos.findNext(untouched), dos_error::kNoMoreFiles);
}

}  // namespace
}  // namespace zelvoria
