/*
 * Edits one line in place on the text console and returns it at Enter. `read` turns each key into
 * a new text and cursor index and passes both to `show`, which rewrites the line from its start
 * cell and marks the cursor. The start cell is taken on entry and moves up when the screen scrolls
 * under a long line. Finished lines are kept for later calls to recall.
 */
#include "shell/line_editor.h"

#include <algorithm>

#include "platform/command/text_console.h"
#include "platform/machine.h"
#include "platform/video/display.h"

namespace zelvoria {

namespace {

constexpr char kExtended = '\0';
constexpr uint8_t kCursorAttribute = 0x70;  // black on light grey
constexpr char kLeft = 0x4B, kRight = 0x4D, kUp = 0x48, kDown = 0x50, kHome = 0x47, kEnd = 0x4F,
               kDelete = 0x53, kInsert = 0x52, kF3 = 0x3D;

}  // namespace

void LineEditor::markCursor() {
  const TextConsole& console = machine_.console();
  marked_ = console.row() * TextConsole::kColumns + console.column();
  machine_.display().textWrite(static_cast<uint16_t>(marked_ * 2 + 1), kCursorAttribute);
}

void LineEditor::unmarkCursor() {
  if (marked_ < 0) return;
  machine_.display().textWrite(static_cast<uint16_t>(marked_ * 2 + 1), Display::kBlankAttribute);
  marked_ = -1;
}

void LineEditor::show(const std::string& line, std::size_t at, std::size_t shown_before) {
  // The mark has to come off before writing, because a scroll would move the inverse cell away
  // from the position in `marked_`.
  unmarkCursor();
  TextConsole& console = machine_.console();
  console.setCursor(start_column_, start_row_);
  std::string text = line;
  // Blanks over what a longer line showed before.
  if (shown_before > line.size()) text.append(shown_before - line.size(), ' ');
  console.write(text);
  // Writing past the last row scrolled the screen: the line starts higher.
  const int expected_end =
      start_row_ * TextConsole::kColumns + start_column_ + static_cast<int>(text.size());
  const int actual_end = console.row() * TextConsole::kColumns + console.column();
  // With 80 columns, 15 characters from row 24, column 70 should end at cell 2005; if one scroll
  // leaves the console at 1925, the start moves up (80 + 79) / 80 = 1 row.
  if (actual_end < expected_end) {
    start_row_ -= (expected_end - actual_end + TextConsole::kColumns - 1) / TextConsole::kColumns;
  }
  const int cell = start_row_ * TextConsole::kColumns + start_column_ + static_cast<int>(at);
  console.setCursor(cell % TextConsole::kColumns, cell / TextConsole::kColumns);
  markCursor();
}

std::string LineEditor::read() {
  TextConsole& console = machine_.console();
  start_column_ = console.column();
  start_row_ = console.row();
  std::string line;
  std::size_t at = 0;
  std::size_t shown = 0;
  std::size_t recalled = history_.size();
  bool insert = true;
  markCursor();
  // `shown` keeps the longest length drawn so far, so `show` also blanks what an earlier, longer
  // line left behind. It must be updated after the call.
  const auto put = [&](const std::string& next, std::size_t cursor) {
    show(next, cursor, shown);
    shown = std::max(shown, next.size());
    line = next;
    at = cursor;
  };
  for (;;) {
    const std::string key = machine_.waitKey();
    if (key.size() == 2 && key[0] == kExtended) {
      const std::string last = history_.empty() ? std::string{} : history_.back();
      switch (key[1]) {
        case kLeft:
          if (at > 0) put(line, at - 1);
          break;
        case kRight:
          // At the end, Right copies the next character of the last line.
          if (at < line.size()) {
            put(line, at + 1);
          } else if (at < last.size() && line.size() < kMaxLine) {
            // With "DIR" as the last line and "DI" typed, this adds the "R".
            put(line + last[at], at + 1);
          }
          break;
        case kHome:
          put(line, 0);
          break;
        case kEnd:
          put(line, line.size());
          break;
        case kDelete:
          if (at < line.size()) put(line.substr(0, at) + line.substr(at + 1), at);
          break;
        case kInsert:
          insert = !insert;
          break;
        case kF3:
          // Takes over by position, not by content: after "DIR A:", typing "DEL" and F3 gives "DEL
          // A:".
          if (last.size() > line.size()) put(line + last.substr(line.size()), last.size());
          break;
        case kUp:
          // `recalled` starts one past the newest entry, so the first Up shows the newest. The
          // text typed so far is replaced and not kept.
          if (recalled > 0) {
            --recalled;
            put(history_[recalled], history_[recalled].size());
          }
          break;
        case kDown:
          if (recalled + 1 < history_.size()) {
            ++recalled;
            put(history_[recalled], history_[recalled].size());
          }
          break;
        default:
          break;
      }
      continue;
    }
    if (key.size() != 1) continue;
    const char c = key[0];
    if (c == '\r') break;
    if (c == 0x03) {
      // Goes to the end first, so that "^C" follows the text instead of overwriting it.
      put(line, line.size());
      unmarkCursor();
      console.write("^C");
      console.writeLine("");
      return {};
    }
    if (c == 0x1B) {
      put("", 0);
    } else if (c == '\b') {
      if (at > 0) put(line.substr(0, at - 1) + line.substr(at), at - 1);
    } else if (static_cast<unsigned char>(c) >= ' ') {
      std::string next = line;
      // The length limit applies just where the line would grow; typing over a character works in
      // a full line too.
      if (insert || at >= line.size()) {
        if (line.size() >= kMaxLine) continue;
        next.insert(at, 1, c);
      } else {
        next[at] = c;
      }
      put(next, at + 1);
    }
  }
  // Enter may come with the cursor mid-line; moving to the end puts the new line below the whole
  // text.
  put(line, line.size());
  unmarkCursor();
  console.writeLine("");
  // Empty lines and an immediate repeat are not stored, and the oldest entry goes once there are
  // more than 50.
  if (!line.empty() && (history_.empty() || history_.back() != line)) {
    history_.push_back(line);
    if (history_.size() > kMaxHistory) history_.erase(history_.begin());
  }
  return line;
}

}  // namespace zelvoria
