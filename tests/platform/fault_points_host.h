// A host file system that fails at one chosen call. Every host call that can
// fail (looking, opening, reading, writing, syncing, renaming, removing) is
// counted; the call numbered `call` fails in the chosen way. A test runs its
// action once without a fault to count the calls, then once for every call
// and every way of failing (RunAtEveryFault), and checks each time that the
// files are the old ones or the new ones, whole, and that a failure was said.
#pragma once

#include <cerrno>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/dos/host_file_system.h"

namespace zelvoria::testing {

enum class FaultKind : uint8_t {
  kError,       // that call gives `error`; the calls after it go through
  kShortWrite,  // a write puts half of its bytes down, then gives EIO
  kKillBefore,  // the program dies before that call: nothing more reaches the disk
  kKillAfter,   // it dies right after that call is done
};

struct FaultPoint {
  long call = -1;  // none
  FaultKind kind = FaultKind::kError;
  int error = EIO;
};

// Counts the calls, names them and decides which one fails.
class FaultGate {
 public:
  explicit FaultGate(FaultPoint point) : point_(point) {}

  // Runs `op` for the call `name`, unless the fault strikes here or the
  // program died before; `short_write` is what a short write does instead.
  template <class Op, class Short>
  int pass(const char* name, Op&& op, Short&& short_write) {
    const long number = static_cast<long>(trace_.size());
    trace_.emplace_back(name);
    if (dead_) return EIO;
    if (number != point_.call) return op();
    struck_ = true;
    switch (point_.kind) {
      case FaultKind::kError:
        return point_.error;
      case FaultKind::kShortWrite:
        return short_write();
      case FaultKind::kKillBefore:
        dead_ = true;
        return EIO;
      case FaultKind::kKillAfter:
        op();
        dead_ = true;
        return EIO;
    }
    return EIO;
  }
  template <class Op>
  int pass(const char* name, Op&& op) {
    return pass(name, std::forward<Op>(op), [this] { return point_.error; });
  }

  const std::vector<std::string>& trace() const { return trace_; }
  bool struck() const { return struck_; }
  bool dead() const { return dead_; }

 private:
  FaultPoint point_;
  std::vector<std::string> trace_;
  bool struck_ = false;
  bool dead_ = false;
};

class FaultPointFile final : public HostFile {
 public:
  FaultPointFile(std::unique_ptr<HostFile> inner, std::shared_ptr<FaultGate> gate)
      : inner_(std::move(inner)), gate_(std::move(gate)) {}
  int read(uint64_t offset, std::span<uint8_t> out, std::size_t& done) override {
    done = 0;
    return gate_->pass("read", [&] { return inner_->read(offset, out, done); });
  }
  int write(uint64_t offset, std::span<const uint8_t> bytes, std::size_t& done) override {
    done = 0;
    return gate_->pass(
        "write", [&] { return inner_->write(offset, bytes, done); },
        [&] {
          inner_->write(offset, bytes.first(bytes.size() / 2), done);
          return EIO;
        });
  }
  int size(uint64_t& size_bytes) override {
    return gate_->pass("size", [&] { return inner_->size(size_bytes); });
  }
  int truncate(uint64_t size_bytes) override {
    return gate_->pass("truncate", [&] { return inner_->truncate(size_bytes); });
  }
  int sync() override {
    return gate_->pass("sync", [&] { return inner_->sync(); });
  }

 private:
  std::unique_ptr<HostFile> inner_;
  std::shared_ptr<FaultGate> gate_;
};

class FaultPointFileSystem final : public HostFileSystem {
 public:
  explicit FaultPointFileSystem(std::shared_ptr<FaultGate> gate)
      : inner_(makePosixFileSystem()), gate_(std::move(gate)) {}

  int list(const std::filesystem::path& folder, std::vector<HostEntry>& entries) override {
    return gate_->pass("list", [&] { return inner_->list(folder, entries); });
  }
  int status(const std::filesystem::path& path, bool follow, HostEntry& entry) override {
    return gate_->pass("status", [&] { return inner_->status(path, follow, entry); });
  }
  int canonical(const std::filesystem::path& path, std::filesystem::path& out) override {
    return gate_->pass("canonical", [&] { return inner_->canonical(path, out); });
  }
  int open(const std::filesystem::path& path, HostOpenMode mode,
           std::unique_ptr<HostFile>& file) override {
    return gate_->pass("open", [&] {
      std::unique_ptr<HostFile> inner;
      if (int error = inner_->open(path, mode, inner); error != 0) return error;
      file = std::make_unique<FaultPointFile>(std::move(inner), gate_);
      return 0;
    });
  }
  int removeFile(const std::filesystem::path& path) override {
    return gate_->pass("removeFile", [&] { return inner_->removeFile(path); });
  }
  int makeFolder(const std::filesystem::path& path) override {
    return gate_->pass("makeFolder", [&] { return inner_->makeFolder(path); });
  }
  int removeFolder(const std::filesystem::path& path) override {
    return gate_->pass("removeFolder", [&] { return inner_->removeFolder(path); });
  }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return gate_->pass("rename", [&] { return inner_->rename(from, to); });
  }
  int replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return gate_->pass("replaceFile", [&] { return inner_->replaceFile(from, to); });
  }
  int syncFolder(const std::filesystem::path& folder) override {
    return gate_->pass("syncFolder", [&] { return inner_->syncFolder(folder); });
  }

 private:
  std::unique_ptr<HostFileSystem> inner_;
  std::shared_ptr<FaultGate> gate_;
};

// One run of a test's action: the host to hand to the drive, what fails
// (for messages) and, afterwards, whether the fault struck at all.
struct FaultRun {
  std::unique_ptr<HostFileSystem> host;
  std::string what;
  std::shared_ptr<FaultGate> gate;
};

inline const char* FaultKindName(FaultKind kind) {
  switch (kind) {
    case FaultKind::kError:
      return "error";
    case FaultKind::kShortWrite:
      return "short write";
    case FaultKind::kKillBefore:
      return "kill before";
    case FaultKind::kKillAfter:
      return "kill after";
  }
  return "?";
}

inline FaultRun MakeFaultRun(FaultPoint point, const std::string& call_name) {
  auto gate = std::make_shared<FaultGate>(point);
  std::string what = point.call < 0 ? std::string("no fault")
                                    : std::string(FaultKindName(point.kind)) + " (errno " +
                                          std::to_string(point.error) + ") at call " +
                                          std::to_string(point.call) + " (" + call_name + ")";
  return {std::make_unique<FaultPointFileSystem>(gate), std::move(what), gate};
}

// Runs `run` (void(FaultRun&)) once without a fault, then once for every
// call of that run with each error of `errors`, a short write at every
// write, and a kill before and after every call. Gives the number of runs.
template <class Run>
int RunAtEveryFault(Run run, std::vector<int> errors = {EIO, ENOSPC}) {
  FaultRun clean = MakeFaultRun({}, "");
  run(clean);
  const std::vector<std::string> calls = clean.gate->trace();
  int runs = 1;
  const auto once = [&](FaultPoint point) {
    FaultRun faulty = MakeFaultRun(point, calls[static_cast<std::size_t>(point.call)]);
    run(faulty);
    ++runs;
  };
  for (long call = 0; call < static_cast<long>(calls.size()); ++call) {
    for (int error : errors) once({call, FaultKind::kError, error});
    if (calls[static_cast<std::size_t>(call)] == "write") once({call, FaultKind::kShortWrite, EIO});
    once({call, FaultKind::kKillBefore, EIO});
    once({call, FaultKind::kKillAfter, EIO});
  }
  return runs;
}

}  // namespace zelvoria::testing
