// Drive C: held in memory for the fuzz targets: the same calls as the host's
// file system, without a system call, so thousands of runs fit in a second.
// Paths are absolute; folders and files live in one map by path.
#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dos/host_file_system.h"

namespace zelvoria::fuzz {

// Calls answer 0 or an errno value, as the host's would. Each node is found by its normalised
// path, and an open file shares the node's bytes instead of pointing at the node, so a handle
// stays usable after its entry is gone. Calls that add or remove an entry also count a change on
// the parent folder.
class MemoryFileSystem final : public HostFileSystem {
 public:
  using Path = std::filesystem::path;

  explicit MemoryFileSystem(const Path& root) { nodes_[root.lexically_normal()].folder = true; }

  // Sets up a file directly, without asking for a parent folder. The bytes go into a new string,
  // so a handle opened on an earlier version keeps the old contents.
  void put(const Path& path, std::string bytes) {
    Node& node = nodes_[path.lexically_normal()];
    node.bytes = std::make_shared<std::string>(std::move(bytes));
    touch(path.parent_path());
  }

  // Appends to entries without clearing it, and fills in just the name and kind.
  int list(const Path& folder, std::vector<HostEntry>& entries) override {
    const Node* node = find(folder);
    if (node == nullptr) return ENOENT;
    if (!node->folder) return ENOTDIR;
    const Path key = folder.lexically_normal();
    // Paths are ordered name by name, so everything beneath a folder follows it without a gap.
    // Listing /d over /d/SUB, /d/SUB/A.TXT and /d/T takes SUB, passes over the deeper A.TXT, takes
    // T and stops at the first path outside /d.
    for (auto it = nodes_.upper_bound(key); it != nodes_.end(); ++it) {
      if (it->first.parent_path() != key) {
        if (!isUnder(it->first, key)) break;
        continue;
      }
      HostEntry entry;
      entry.name = it->first.filename().string();
      entry.kind = it->second.folder ? HostEntryKind::kDirectory : HostEntryKind::kFile;
      entries.push_back(std::move(entry));
    }
    return 0;
  }
  int status(const Path& path, bool /*follow*/, HostEntry& entry) override {
    const Node* node = find(path);
    if (node == nullptr) return ENOENT;
    entry.name = path.filename().string();
    entry.kind = node->folder ? HostEntryKind::kDirectory : HostEntryKind::kFile;
    entry.size_bytes = node->folder ? 0 : node->bytes->size();
    entry.modified_time = kTime;
    // The seconds stand still, so the count of changes is added as nanoseconds: a folder with
    // three changes reads three nanoseconds later than a fresh one.
    entry.modified_ns = kTime * 1'000'000'000 + node->changes;
    entry.writable = true;
    return 0;
  }
  // There are no links to follow here, so normalising the text is enough. The path is filled in
  // even when the answer is ENOENT.
  int canonical(const Path& path, Path& out) override {
    out = path.lexically_normal();
    return find(out) == nullptr ? ENOENT : 0;
  }
  int open(const Path& path, HostOpenMode mode, std::unique_ptr<HostFile>& file) override {
    Node* node = find(path);
    const bool create =
        mode == HostOpenMode::kCreateReadWrite || mode == HostOpenMode::kCreateTruncate;
    if (node == nullptr) {
      if (!create) return ENOENT;
      Node* parent = find(path.parent_path());
      if (parent == nullptr || !parent->folder) return ENOENT;
      // Adding to a std::map leaves pointers to its other nodes valid, so this pointer also
      // survives the touch() below.
      node = &nodes_[path.lexically_normal()];
      node->bytes = std::make_shared<std::string>();
      touch(path.parent_path());
    }
    if (node->folder) return EISDIR;
    // This empties the shared string itself, so handles already open on the file see it become
    // empty too.
    if (mode == HostOpenMode::kCreateTruncate) node->bytes->clear();
    file = std::make_unique<MemoryFile>(node->bytes);
    return 0;
  }
  int removeFile(const Path& path) override {
    Node* node = find(path);
    if (node == nullptr) return ENOENT;
    if (node->folder) return EISDIR;
    // Only the map's share of the bytes is dropped; a handle still open keeps them alive.
    nodes_.erase(path.lexically_normal());
    touch(path.parent_path());
    return 0;
  }
  int makeFolder(const Path& path) override {
    if (find(path) != nullptr) return EEXIST;
    Node* parent = find(path.parent_path());
    if (parent == nullptr || !parent->folder) return ENOENT;
    nodes_[path.lexically_normal()].folder = true;
    touch(path.parent_path());
    return 0;
  }
  int removeFolder(const Path& path) override {
    Node* node = find(path);
    if (node == nullptr) return ENOENT;
    if (!node->folder) return ENOTDIR;
    std::vector<HostEntry> inside;
    // The result can be ignored, since the node is already known to be a folder.
    list(path, inside);
    if (!inside.empty()) return ENOTEMPTY;
    nodes_.erase(path.lexically_normal());
    touch(path.parent_path());
    return 0;
  }
  int rename(const Path& from, const Path& to) override {
    if (find(to) != nullptr) return EEXIST;
    return move(from, to);
  }
  int replaceFile(const Path& from, const Path& to) override {
    Node* target = find(to);
    if (target != nullptr && target->folder) return EISDIR;
    if (target != nullptr) {
      // Open handles on the old file keep reading its bytes.
      nodes_.erase(to.lexically_normal());
    }
    return move(from, to);
  }
  // Memory has nothing to flush.
  int syncFolder(const Path& /*folder*/) override { return 0; }

 private:
  static constexpr int64_t kTime = 700'000'000;  // long ago, so listings stay known

  struct Node {
    bool folder = false;
    // The root and makeFolder() leave this null, so folder must be tested before the bytes are
    // used.
    std::shared_ptr<std::string> bytes;
    int64_t changes = 0;  // counted into the folder's time of change
  };

  class MemoryFile final : public HostFile {
   public:
    explicit MemoryFile(std::shared_ptr<std::string> bytes) : bytes_(std::move(bytes)) {}
    // Reading at or past the end succeeds with done at 0. Near the end it is cut short: 4 bytes
    // asked at offset 8 of a 10-byte file give 2.
    int read(uint64_t offset, std::span<uint8_t> out, std::size_t& done) override {
      done = 0;
      if (offset < bytes_->size()) {
        done = std::min<std::size_t>(out.size(), bytes_->size() - offset);
        std::memcpy(out.data(), bytes_->data() + offset, done);
      }
      return 0;
    }
    // A write past the end fills the gap with zero bytes: 2 bytes at offset 6 of a 4-byte file
    // make it 8 long, with bytes 4 and 5 zero. When the limit refuses a write, the file and done
    // are left as they were.
    int write(uint64_t offset, std::span<const uint8_t> in, std::size_t& done) override {
      if (offset + in.size() > kMaxFile) return ENOSPC;
      if (bytes_->size() < offset + in.size()) bytes_->resize(offset + in.size(), '\0');
      std::memcpy(bytes_->data() + offset, in.data(), in.size());
      done = in.size();
      return 0;
    }
    int size(uint64_t& size_bytes) override {
      size_bytes = bytes_->size();
      return 0;
    }
    int sync() override { return 0; }
    int truncate(uint64_t size_bytes) override {
      if (size_bytes > kMaxFile) return ENOSPC;
      bytes_->resize(size_bytes, '\0');
      return 0;
    }

   private:
    // A file may reach exactly 1,048,576 bytes through a handle; put() does not apply this limit.
    static constexpr uint64_t kMaxFile = 1 << 20;
    std::shared_ptr<std::string> bytes_;
  };

  // Compares whole names, so /a/bc is not under /a/b, and a folder counts as under itself. Both
  // paths must be normalised first.
  static bool isUnder(const Path& path, const Path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
      if (p == path.end() || *p != *f) return false;
    }
    return true;
  }
  Node* find(const Path& path) {
    auto it = nodes_.find(path.lexically_normal());
    return it == nodes_.end() ? nullptr : &it->second;
  }
  // A folder that is not in the map, such as the one above the root, is passed over silently.
  void touch(const Path& folder) {
    if (Node* node = find(folder)) ++node->changes;
  }
  int move(const Path& from, const Path& to) {
    const Path source = from.lexically_normal();
    auto it = nodes_.find(source);
    if (it == nodes_.end()) return ENOENT;
    Node* parent = find(to.parent_path());
    if (parent == nullptr || !parent->folder) return ENOENT;
    // Moving /d/A to /d/A/B would take away the very folder that is to hold it.
    if (isUnder(to.lexically_normal(), source)) return EINVAL;
    // The entry and everything under it takes the new place.
    std::vector<std::pair<Path, Node>> moved;
    // The source and its contents lie next to each other in the map, so the loop can stop at the
    // first path outside. They are collected before being put back, so that the loop never meets
    // an entry it has just moved.
    for (auto n = it; n != nodes_.end() && isUnder(n->first, source);) {
      moved.emplace_back(to.lexically_normal() / n->first.lexically_relative(source), n->second);
      n = nodes_.erase(n);
    }
    for (auto& [path, node] : moved) nodes_[path.lexically_normal()] = std::move(node);
    touch(from.parent_path());
    touch(to.parent_path());
    return 0;
  }

  std::map<Path, Node> nodes_;
};

}  // namespace zelvoria::fuzz
