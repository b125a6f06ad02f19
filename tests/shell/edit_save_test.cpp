// Saves that stop part-way: the program killed after each step a save takes
// on the drive, and the files beside the saved one, which a save must never
// touch.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/dos/dos.h"
#include "tests/shell/editor_harness.h"

namespace zelvoria {
namespace {

using testing::EditorRun;

struct Killed {};

// The real host files, with the program killed (an exception no code of the
// machine catches) at the `kill_at`th step that changes something; a write
// is killed half done.
class KillingFileSystem final : public HostFileSystem {
 public:
  KillingFileSystem(int kill_at, int& steps)
      : inner_(makePosixFileSystem()), kill_at_(kill_at), steps_(steps) {}

  class File final : public HostFile {
   public:
    File(std::unique_ptr<HostFile> inner, KillingFileSystem& owner)
        : inner_(std::move(inner)), owner_(owner) {}
    int read(uint64_t offset, std::span<uint8_t> out, std::size_t& done) override {
      return inner_->read(offset, out, done);
    }
    int write(uint64_t offset, std::span<const uint8_t> bytes, std::size_t& done) override {
      if (owner_.step()) {
        inner_->write(offset, bytes.first(bytes.size() / 2), done);
        throw Killed{};
      }
      return inner_->write(offset, bytes, done);
    }
    int size(uint64_t& size_bytes) override { return inner_->size(size_bytes); }
    int truncate(uint64_t size_bytes) override {
      if (owner_.step()) throw Killed{};
      return inner_->truncate(size_bytes);
    }
    int sync() override { return inner_->sync(); }

   private:
    std::unique_ptr<HostFile> inner_;
    KillingFileSystem& owner_;
  };

  int list(const std::filesystem::path& folder, std::vector<HostEntry>& entries) override {
    return inner_->list(folder, entries);
  }
  int status(const std::filesystem::path& path, bool follow, HostEntry& entry) override {
    return inner_->status(path, follow, entry);
  }
  int canonical(const std::filesystem::path& path, std::filesystem::path& out) override {
    return inner_->canonical(path, out);
  }
  int open(const std::filesystem::path& path, HostOpenMode mode,
           std::unique_ptr<HostFile>& file) override {
    if (mode != HostOpenMode::kRead && step()) throw Killed{};
    std::unique_ptr<HostFile> inner;
    if (int error = inner_->open(path, mode, inner); error != 0) return error;
    file = std::make_unique<File>(std::move(inner), *this);
    return 0;
  }
  int removeFile(const std::filesystem::path& path) override {
    if (step()) throw Killed{};
    return inner_->removeFile(path);
  }
  int makeFolder(const std::filesystem::path& path) override { return inner_->makeFolder(path); }
  int removeFolder(const std::filesystem::path& path) override {
    return inner_->removeFolder(path);
  }
  int syncFolder(const std::filesystem::path& folder) override {
    return inner_->syncFolder(folder);
  }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (step()) throw Killed{};
    return inner_->rename(from, to);
  }
  int replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (step()) throw Killed{};
    return inner_->replaceFile(from, to);
  }

 private:
  // Counts a step; true when it is the one to be killed at.
  bool step() { return ++steps_ == kill_at_; }

  std::unique_ptr<HostFileSystem> inner_;
  int kill_at_;
  int& steps_;
};

// What a DOS search of the root lists.
std::set<std::string> DosNames(const std::filesystem::path& root) {
  Dos dos(root, "C:\\");
  std::set<std::string> names;
  SearchBlock block;
  for (int error = dos.findFirst("C:\\*.*", 7, block); error == 0; error = dos.findNext(block)) {
    names.insert(block.name());
  }
  return names;
}

const std::string kOld = "DEVICE=HIMEM.SYS\r\nFILES=30\r\n";
const std::string kNew = "REM " + kOld;

TEST(EditSave, AKillAtAnyStepLeavesTheOldOrTheNewFileWhole) {
  bool completed = false;
  int killed_runs = 0;
  for (int kill_at = 1; !completed && kill_at < 50; ++kill_at) {
    int steps = 0;
    EditorRun run("wait 0.1\ntype REM \nkey F2\nkey Esc\nwait 0.1\n", "");
    run.drive.put("CONFIG.SYS", kOld);
    run.drive.put("EDIT$$$.OLD", "user file one");
    run.drive.put("EDIT$$$.NEW", "user file two");
    run.files = [&] { return std::make_unique<KillingFileSystem>(kill_at, steps); };
    try {
      completed = run.run("C:\\CONFIG.SYS") == 0;
    } catch (const Killed&) {
      ++killed_runs;
    }
    const std::string on_disk = run.drive.bytes("CONFIG.SYS");
    EXPECT_TRUE(on_disk == kOld || on_disk == kNew) << "killed at step " << kill_at;
    EXPECT_EQ(completed, on_disk == kNew) << "killed at step " << kill_at;
    EXPECT_EQ(run.drive.bytes("EDIT$$$.OLD"), "user file one") << kill_at;
    EXPECT_EQ(run.drive.bytes("EDIT$$$.NEW"), "user file two") << kill_at;
    // What a kill leaves beside the file stays out of every DOS search...
    EXPECT_EQ(DosNames(run.drive.root()),
              (std::set<std::string>{"CONFIG.SYS", "EDIT$$$.NEW", "EDIT$$$.OLD", "FILE.TXT"}))
        << kill_at;
    // ...and the next save takes it away.
    Dos dos(run.drive.root(), "C:\\");
    const std::string again = "FILES=40\r\n";
    ASSERT_EQ(
        dos.replaceWhole("C:\\CONFIG.SYS",
                         std::span(reinterpret_cast<const uint8_t*>(again.data()), again.size())),
        0);
    EXPECT_EQ(run.drive.hostNames(),
              (std::set<std::string>{"CONFIG.SYS", "EDIT$$$.NEW", "EDIT$$$.OLD", "FILE.TXT"}))
        << kill_at;
  }
  EXPECT_TRUE(completed) << "the save never got to its end";
  // Removing a leftover, making the new file, writing it, putting it in place.
  EXPECT_EQ(killed_runs, 4);
}

TEST(EditSave, ASaveTouchesNoOtherFile) {
  EditorRun run("wait 0.1\ntype X\nkey F2\nkey Esc\nwait 0.1\n", "ab\r\n");
  run.drive.put("EDIT$$$.OLD", "mine");
  run.drive.put("EDIT$$$.NEW", "mine too");
  run.drive.put("FILE.BAK", "and this");
  EXPECT_EQ(run.run(), 0);
  EXPECT_EQ(run.file(), "Xab\r\n");
  EXPECT_EQ(run.drive.bytes("EDIT$$$.OLD"), "mine");
  EXPECT_EQ(run.drive.bytes("EDIT$$$.NEW"), "mine too");
  EXPECT_EQ(run.drive.bytes("FILE.BAK"), "and this");
  EXPECT_EQ(run.drive.hostNames(),
            (std::set<std::string>{"EDIT$$$.NEW", "EDIT$$$.OLD", "FILE.BAK", "FILE.TXT"}));
}

}  // namespace
}  // namespace zelvoria
