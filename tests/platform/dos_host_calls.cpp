// The host file system's own answers, below the drive (which looks before it
// renames): a rename never replaces, a replace always does, and an open file
// keeps its size and contents when its name is taken away or given to
// another file. Built twice: on the best calls and on the portable ones.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

#include "platform/dos/host_file_system.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria {
namespace {

using testing::asBytes;
using testing::kTestHostWalk;
using testing::TestDrive;

// Gives each test its own drive folder and a host file system rooted in it. Tests change files
// through host_ and mostly check the outcome through drive_, which doesn't depend on the calls
// under test.
class DosHostCallsTest : public ::testing::Test {
 protected:
  DosHostCallsTest() : host_(makePosixFileSystem(drive_.root(), kTestHostWalk)) {}

  // Uses EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
  // After a failed open the caller still goes on, so it has to check the pointer before using it.
  std::unique_ptr<HostFile> Open(const std::string& name, HostOpenMode mode) {
    std::unique_ptr<HostFile> file;
    EXPECT_EQ(host_->open(drive_.root() / name, mode, file), 0) << name;
    return file;
  }
  // Asks the open file and not its name, so it still works once the name is gone.
  uint64_t SizeOf(HostFile& file) {
    uint64_t size = 0;
    EXPECT_EQ(file.size(size), 0);
    return size;
  }

  // Has to stay declared before host_, whose initializer calls drive_.root(); members are built in
  // the order of declaration.
  TestDrive drive_;
  std::unique_ptr<HostFileSystem> host_;
};

TEST_F(DosHostCallsTest, ARenameNeverReplacesAnEntry) {
  drive_.put("A.TXT", "aaa");
  drive_.put("B.TXT", "bbb");
  drive_.folder("SUB");
  // A plain POSIX rename() would silently replace B.TXT here, so the host has to refuse a taken
  // name itself.
  EXPECT_EQ(host_->rename(drive_.root() / "A.TXT", drive_.root() / "B.TXT"), EEXIST);
  // A folder as the target is a taken name too, not a place to move into; the move below spells
  // out the full new name.
  EXPECT_EQ(host_->rename(drive_.root() / "A.TXT", drive_.root() / "SUB"), EEXIST);
  EXPECT_EQ(drive_.bytes("A.TXT"), "aaa");
  EXPECT_EQ(drive_.bytes("B.TXT"), "bbb");
  EXPECT_EQ(host_->rename(drive_.root() / "A.TXT", drive_.root() / "SUB" / "C.TXT"), 0);
  EXPECT_FALSE(drive_.exists("A.TXT"));
  EXPECT_EQ(drive_.bytes("SUB/C.TXT"), "aaa");
}

TEST_F(DosHostCallsTest, AReplaceTakesThePlaceOfTheOldFileAndARemoveLeavesNothing) {
  drive_.put("OLD.KVT", "old contents");
  drive_.put(".OLD.KVT.new", "new");
  ASSERT_EQ(host_->replaceFile(drive_.root() / ".OLD.KVT.new", drive_.root() / "OLD.KVT"), 0);
  // The replacing file's own name has to be gone as well, leaving a single entry.
  EXPECT_EQ(drive_.hostNames(), (std::set<std::string>{"OLD.KVT"}));
  EXPECT_EQ(drive_.bytes("OLD.KVT"), "new");
  ASSERT_EQ(host_->removeFile(drive_.root() / "OLD.KVT"), 0);
  // Nothing of either file comes back under the name.
  HostEntry entry;
  EXPECT_EQ(host_->status(drive_.root() / "OLD.KVT", false, entry), ENOENT);
  std::unique_ptr<HostFile> file;
  EXPECT_EQ(host_->open(drive_.root() / "OLD.KVT", HostOpenMode::kRead, file), ENOENT);
  EXPECT_TRUE(drive_.hostNames().empty());
}

TEST_F(DosHostCallsTest, AnOpenFileKeepsItsSizeWhenItsNameGoesElsewhere) {
  struct Case {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so the host and the drive are
    // passed in.
    void (*away)(HostFileSystem& host, const TestDrive& drive);
  } cases[] = {
      {"renamed",
       [](HostFileSystem& host, const TestDrive& drive) {
         EXPECT_EQ(host.rename(drive.root() / "F.KVT", drive.root() / "G.KVT"), 0);
       }},
      {"replaced by another file",
       [](HostFileSystem& host, const TestDrive& drive) {
         drive.put("OTHER", "x");
         EXPECT_EQ(host.replaceFile(drive.root() / "OTHER", drive.root() / "F.KVT"), 0);
       }},
      {"moved over another file",
       [](HostFileSystem& host, const TestDrive& drive) {
         drive.put("G.KVT", "x");
         EXPECT_EQ(host.replaceFile(drive.root() / "F.KVT", drive.root() / "G.KVT"), 0);
       }},
      {"deleted",
       [](HostFileSystem& host, const TestDrive& drive) {
         EXPECT_EQ(host.removeFile(drive.root() / "F.KVT"), 0);
       }},
  };
  for (const Case& c : cases) {
    // Clears what an earlier case left, since the rename case needs G.KVT to be free. Removing a
    // missing file is no error.
    std::filesystem::remove(drive_.root() / "G.KVT");
    drive_.put("F.KVT", "0123456789");
    std::unique_ptr<HostFile> file = Open("F.KVT", HostOpenMode::kReadWrite);
    ASSERT_TRUE(file) << c.what;
    c.away(*host_, drive_);
    // The size has to come from the open file. In the second case the name F.KVT now leads to a
    // file of one byte, so a lookup by name would give 1 and not 10.
    EXPECT_EQ(SizeOf(*file), 10u) << c.what;
    std::size_t done = 0;
    // Writing two bytes at offset 10, the old end, makes 12; the cut below then leaves 4.
    EXPECT_EQ(file->write(10, asBytes("ab"), done), 0) << c.what;
    EXPECT_EQ(SizeOf(*file), 12u) << c.what;
    EXPECT_EQ(file->truncate(4), 0) << c.what;
    EXPECT_EQ(SizeOf(*file), 4u) << c.what;
  }
}

TEST_F(DosHostCallsTest, AFolderUsedBeforeIsWalkedToAgainOnceItsNameLeadsElsewhere) {
  // Each case changes SUB between two looks at SUB/F.KVT: the second look
  // and a remove must answer as a host that never saw SUB does, and never
  // reach the folder the first look saw.
  const std::filesystem::path outside = drive_.outside() / "away";
  struct Case {
    const char* what;
    void (*change)(const TestDrive& drive, const std::filesystem::path& outside);
    bool found;  // whether SUB/F.KVT is there now
  } cases[] = {
      {"renamed, and a new folder made in its place",
       [](const TestDrive& drive, const std::filesystem::path&) {
         std::filesystem::rename(drive.root() / "SUB", drive.root() / "OLD");
         drive.put("SUB/F.KVT", "new folder");
       },
       true},
      {"removed",
       [](const TestDrive& drive, const std::filesystem::path&) {
         std::filesystem::remove_all(drive.root() / "SUB");
       },
       false},
      {"moved out of the drive",
       [](const TestDrive& drive, const std::filesystem::path& outside) {
         std::filesystem::rename(drive.root() / "SUB", outside);
       },
       false},
      {"swapped for a link to the folder it was moved to",
       [](const TestDrive& drive, const std::filesystem::path& outside) {
         std::filesystem::rename(drive.root() / "SUB", outside);
         // The link leads to a real F.KVT outside the drive, and the host must still answer that
         // nothing is there.
         std::filesystem::create_directory_symlink(outside, drive.root() / "SUB");
       },
       false},
  };
  const std::filesystem::path file = drive_.root() / "SUB" / "F.KVT";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // host_ lives through all the cases, but the folders are cleared each round: a leftover OLD or
    // away would get in the way of the renames and mislead the checks at the end.
    for (const char* name : {"SUB", "OLD"}) std::filesystem::remove_all(drive_.root() / name);
    std::filesystem::remove_all(outside);
    drive_.put("SUB/F.KVT", "old");
    HostEntry entry;
    // This look makes host_ walk through SUB before the change; without it the later answers would
    // prove nothing about a folder used before.
    ASSERT_EQ(host_->status(file, false, entry), 0);
    EXPECT_EQ(entry.size_bytes, 3u);
    c.change(drive_, outside);

    HostEntry fresh_entry;
    // A host made after the change has seen no earlier SUB, so its answer, error number included,
    // is the measure for host_.
    const int fresh =
        makePosixFileSystem(drive_.root(), kTestHostWalk)->status(file, false, fresh_entry);
    EXPECT_EQ(fresh == 0, c.found);
    EXPECT_EQ(host_->status(file, false, entry), fresh);
    if (c.found) {
      // The size tells the folders apart: "new folder" has 10 bytes, "old" has 3.
      EXPECT_EQ(entry.size_bytes, 10u);
    }
    // Where the file is found, this deletes the new one; otherwise it has to fail with the same
    // error as the look.
    EXPECT_EQ(host_->removeFile(file), fresh);
    // The folder that left keeps its file.
    if (std::filesystem::exists(outside)) {
      // A remove that still acted on the folder seen first would have deleted this file.
      EXPECT_EQ(drive_.bytes("../away/F.KVT"), "old");
    }
    if (std::filesystem::exists(drive_.root() / "OLD")) {
      EXPECT_EQ(drive_.bytes("OLD/F.KVT"), "old");
    }
  }
}

}  // namespace
}  // namespace zelvoria
