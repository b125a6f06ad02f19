// A folder of the drive swapped again and again for a link to a folder
// outside while the drive works on names inside it. Whatever the timing,
// nothing outside may change and nothing outside may be read or listed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>

#include "platform/dos/dos.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria {
namespace {

using testing::TestDrive;
namespace fs = std::filesystem;

// Each operation races for this long, and on a busy machine longer, until it
// has got through at least once, but never beyond the hard end.
constexpr auto kRaceTime = std::chrono::milliseconds(250);
constexpr auto kHardEnd = std::chrono::seconds(5);

// Every entry under `folder`: files with their bytes, folders as "<folder>".
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_directory()) {
      out[name] = "<folder>";
    } else {
      std::ifstream in(entry.path(), std::ios::binary);
      out[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  return out;
}

// Makes `folder` hold what snapshot() gave, so each case starts clean.
void restore(const fs::path& folder, const std::map<std::string, std::string>& entries) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, bytes] : entries) {
    if (bytes == "<folder>") {
      fs::create_directories(folder / name);
    } else {
      std::ofstream(folder / name, std::ios::binary) << bytes;
    }
  }
}

// Swaps root\SUB (a real folder) with root\swap-link (a link to outside)
// as fast as it can until stopped.
class Swapper {
 public:
  Swapper(const fs::path& a, const fs::path& b) : a_(a), b_(b) {
    thread_ = std::thread([this] {
      // Pauses of random length between swaps, so that some operations
      // fall between two swaps and others straddle one.
      unsigned pause = 1;
      while (!stop_) {
        if (::renameat2(AT_FDCWD, a_.c_str(), AT_FDCWD, b_.c_str(), RENAME_EXCHANGE) == 0) {
          swaps_++;
        }
        pause = pause * 1103515245u + 12345u;
        for (unsigned i = (pause >> 16) % 64; i > 0 && !stop_; --i) std::this_thread::yield();
      }
    });
  }
  ~Swapper() { stop(); }
  Swapper(const Swapper&) = delete;
  Swapper& operator=(const Swapper&) = delete;
  long stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return swaps_;
  }

 private:
  fs::path a_, b_;
  std::atomic<bool> stop_{false};
  std::atomic<long> swaps_{0};
  std::thread thread_;
};

struct RaceCase {
  const char* name;
  // One try; true when the drive did what was asked (inside the drive).
  std::function<bool(Dos&)> attempt;
};

bool writeRecordTo(Dos& dos, const char* name) {
  DosResult<int> handle = dos.open(name, 8);
  if (!handle.ok()) return false;
  bool done = dos.writeRecord(handle.value, 1, "RACED") == 0;
  dos.close(handle.value);
  return done;
}

bool writeTextTo(Dos& dos, const char* name) {
  DosResult<int> handle = dos.createText(name);
  if (!handle.ok()) return false;
  bool done = dos.writeLine(handle.value, "raced") == 0;
  dos.close(handle.value);
  return done;
}

// Names a search of \SUB gives; outside holds SECRET.TXT, which must never show.
bool searchFindsNoSecret(Dos& dos) {
  SearchBlock block;
  for (int error = dos.findFirst("\\SUB\\*.*", 0x16, block); error == 0;
       error = dos.findNext(block)) {
    EXPECT_NE(block.name(), "SECRET.TXT");
  }
  return true;
}

const RaceCase kCases[] = {
    {"record write", [](Dos& dos) { return writeRecordTo(dos, "\\SUB\\VICTIM.TXT"); }},
    {"record create",
     [](Dos& dos) {
       bool made = writeRecordTo(dos, "\\SUB\\MADE.DAT");
       dos.remove("\\SUB\\MADE.DAT");
       return made;
     }},
    {"text create",
     [](Dos& dos) {
       bool made = writeTextTo(dos, "\\SUB\\NEW.TXT");
       dos.remove("\\SUB\\NEW.TXT");
       return made;
     }},
    {"text overwrite", [](Dos& dos) { return writeTextTo(dos, "\\SUB\\VICTIM.TXT"); }},
    {"handle write",
     [](Dos& dos) {
       DosResult<int> handle = dos.openHandle("\\SUB\\VICTIM.TXT", 1);
       if (!handle.ok()) return false;
       bool done = dos.writeHandle(handle.value, testing::asBytes("HANDLE")).ok();
       dos.closeHandle(handle.value);
       return done;
     }},
    {"delete",
     [](Dos& dos) {
       bool gone = dos.remove("\\SUB\\GONE.TXT") == 0;
       dos.remove("\\SUB\\*.DEL");
       writeTextTo(dos, "\\SUB\\GONE.TXT");
       writeTextTo(dos, "\\SUB\\Y.DEL");
       return gone;
     }},
    {"rename",
     [](Dos& dos) {
       // Whichever name the file has now (a race may have cut the pair short).
       return dos.rename("\\SUB\\A.TXT", "\\SUB\\B.TXT") == 0 ||
              dos.rename("\\SUB\\B.TXT", "\\SUB\\A.TXT") == 0;
     }},
    {"folders",
     [](Dos& dos) {
       bool made = dos.makeDir("\\SUB\\NEWDIR") == 0;
       bool removed = dos.removeDir("\\SUB\\NEWDIR") == 0;
       dos.removeDir("\\SUB\\KEEP");
       dos.makeDir("\\SUB\\KEEP");
       return made || removed;
     }},
    {"search", searchFindsNoSecret},
    {"read",
     [](Dos& dos) {
       DosResult<int> secret = dos.openText("\\SUB\\SECRET.TXT");
       EXPECT_FALSE(secret.ok()) << "read a file outside the drive";
       if (secret.ok()) dos.close(secret.value);
       DosResult<int> handle = dos.openHandle("\\SUB\\VICTIM.TXT", 0);
       if (!handle.ok()) return false;
       std::array<uint8_t, 16> buffer{};
       DosResult<std::size_t> got = dos.readHandle(handle.value, buffer);
       dos.closeHandle(handle.value);
       EXPECT_NE(std::string(buffer.begin(), buffer.begin() + 7), "outside");
       return got.ok();
     }},
};

class DosLinkSwapRace : public ::testing::TestWithParam<HostPathWalk> {};

TEST_P(DosLinkSwapRace, NothingOutsideChangesWhateverTheTiming) {
  TestDrive drive;
  fs::path outside = drive.outside() / "outside";
  fs::create_directories(outside / "KEEP");
  for (const char* name : {"VICTIM.TXT", "A.TXT", "GONE.TXT", "X.DEL", "SECRET.TXT"}) {
    std::ofstream(outside / name, std::ios::binary) << "outside " << name;
  }
  drive.put("SUB/VICTIM.TXT", "inside");
  drive.put("SUB/A.TXT", "inside");
  drive.put("SUB/GONE.TXT", "inside");
  drive.put("SUB/Y.DEL", "inside");
  drive.folder("SUB/KEEP");
  fs::create_directory_symlink(outside, drive.root() / "swap-link");
  const std::map<std::string, std::string> before = snapshot(outside);

  Dos dos(drive.root(), "C:\\", makePosixFileSystem(drive.root(), GetParam()));
  for (const RaceCase& race : kCases) {
    SCOPED_TRACE(race.name);
    long tries = 0, done = 0;
    Swapper swapper(drive.root() / "SUB", drive.root() / "swap-link");
    const auto start = std::chrono::steady_clock::now();
    for (auto now = start; now < start + kHardEnd && (now < start + kRaceTime || done == 0);
         now = std::chrono::steady_clock::now()) {
      done += race.attempt(dos) ? 1 : 0;
      ++tries;
    }
    long swaps = swapper.stop();
    EXPECT_GT(swaps, 0);
    EXPECT_GT(done, 0) << "the race never let the operation through, so it showed nothing";
    EXPECT_EQ(snapshot(outside), before) << tries << " tries, " << swaps << " swaps";
    restore(outside, before);
    dos.closeAll();
    // Put the real folder back under its name for the next case.
    if (fs::is_symlink(drive.root() / "SUB")) {
      ASSERT_EQ(::renameat2(AT_FDCWD, (drive.root() / "SUB").c_str(), AT_FDCWD,
                            (drive.root() / "swap-link").c_str(), RENAME_EXCHANGE),
                0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Walks, DosLinkSwapRace,
                         ::testing::Values(HostPathWalk::kBest, HostPathWalk::kComponents),
                         [](const ::testing::TestParamInfo<HostPathWalk>& info) {
                           return info.param == HostPathWalk::kBest ? "Openat2" : "Components";
                         });

}  // namespace
}  // namespace zelvoria
