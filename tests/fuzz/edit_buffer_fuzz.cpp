// The editor's text on any file and any run of editing commands, then saved
// and read back: the buffer's lines always put back together to its size,
// the cursor stays in the text, a file never grows past what the editor
// takes, undoing every change gives the file's bytes again, and the saved
// file holds exactly the buffer's bytes.
//
// Input: two bytes of file length, the file, then commands of two bytes
// (what to do, an argument); typed text follows its command.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "platform/dos/dos.h"
#include "shell/edit/edit_buffer.h"
#include "shell/edit/edit_file.h"
#include "tests/fuzz/fuzz_support.h"

using namespace zelvoria;

namespace {

void checkShape(const EditBuffer& buffer) {
  const auto& lines = buffer.lines();
  fuzz::check(!lines.empty(), "a line to stand on");
  std::size_t size = 0;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const bool last = l + 1 == lines.size();
    fuzz::check(last == lines[l].end.empty(), "only the last line has no end");
    fuzz::check(lines[l].text.find('\n') == std::string::npos, "no line feed in a line");
    size += lines[l].text.size() + lines[l].end.size();
  }
  fuzz::check(size == buffer.size(), "size follows the lines");
  fuzz::check(buffer.line() < lines.size(), "cursor line");
  fuzz::check(buffer.index() <= lines[buffer.line()].text.size(), "cursor index");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t length = std::min<std::size_t>(data[0] | data[1] << 8, size - 2);
  const std::string original(fuzz::asText(data + 2, length));
  EditBuffer buffer(original);
  fuzz::check(buffer.bytes() == original, "an unedited buffer gives the file back");

  std::size_t at = 2 + length;
  int changes = 0;
  while (at + 1 < size) {
    const uint8_t op = data[at], arg = data[at + 1];
    at += 2;
    const bool select = (op & 0x80) != 0;
    bool changed = false;
    switch (op % 24) {
      case 0:
        buffer.left(select);
        break;
      case 1:
        buffer.right(select);
        break;
      case 2:
        buffer.up(arg % 30, select);
        break;
      case 3:
        buffer.down(arg % 30, select);
        break;
      case 4:
        buffer.home(select);
        break;
      case 5:
        buffer.end(select);
        break;
      case 6:
        buffer.wordLeft(select);
        break;
      case 7:
        buffer.wordRight(select);
        break;
      case 8:
        buffer.top(select);
        break;
      case 9:
        buffer.bottom(select);
        break;
      case 10:
        buffer.moveTo({arg % 16u, data[at - 1] % 40u}, select);
        break;
      case 11:
        changed = buffer.type(static_cast<char>(arg));
        break;
      case 12:
        changed = buffer.newLine();
        break;
      case 13:
        changed = buffer.backspace();
        break;
      case 14:
        changed = buffer.erase();
        break;
      case 15:
        changed = buffer.deleteLine();
        break;
      case 16:
        changed = buffer.eraseSelection();
        break;
      case 17: {
        const std::size_t n = std::min<std::size_t>(arg % 24, size - at);
        changed = buffer.insertText(fuzz::asText(data + at, n));
        at += n;
        break;
      }
      case 18:
        buffer.undo();
        break;
      case 19:
        buffer.redo();
        break;
      case 20: {
        const std::size_t n = std::min<std::size_t>(1 + arg % 4, size - at);
        if (buffer.find(fuzz::asText(data + at, n))) {
          fuzz::check(buffer.hasSelection() && buffer.selectedText().size() == n, "found");
        }
        at += n;
        break;
      }
      case 21:
        buffer.toggleInsert();
        break;
      case 22:
        buffer.dropSelection();
        break;
      default: {
        const std::string selected = buffer.selectedText();
        fuzz::check(selected.size() <= buffer.size(), "selection within the text");
        break;
      }
    }
    if (changed) ++changes;
    checkShape(buffer);
    fuzz::check(buffer.size() <= std::max(EditBuffer::kMaxBytes, original.size()), "size limit");
  }

  // Saved through the drive and read back: the same bytes.
  static Dos& dos = *[] {
    // A drive in memory where the host has one: a rename on a journalled
    // disk costs more than all the editing of one input.
    std::filesystem::path drive = fuzz::scratch() / "edit";
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) {
      char pattern[] = "/dev/shm/zelvoria-edit-XXXXXX";
      if (mkdtemp(pattern) != nullptr) {
        drive = pattern;
        static const std::filesystem::path made = drive;
        std::atexit([] {
          std::error_code ignored;
          std::filesystem::remove_all(made, ignored);
        });
      }
    }
    std::filesystem::create_directories(drive);
    return new Dos(drive, "C:\\");
  }();
  const std::string bytes = buffer.bytes();
  fuzz::check(SaveEditFile(dos, "C:\\FILE.TXT", bytes) == 0, "save");
  const LoadedFile loaded = LoadEditFile(dos, "C:\\FILE.TXT", EditBuffer::kMaxBytes);
  fuzz::check(loaded.error == 0 && loaded.bytes == bytes, "saved bytes read back");

  if (changes <= static_cast<int>(EditBuffer::kUndoSteps)) {
    while (buffer.undo()) checkShape(buffer);
    fuzz::check(buffer.bytes() == original, "undo goes back to the file");
    fuzz::check(!buffer.modified(), "unmodified at the start");
  }
  return 0;
}
