#include "shell/edit/editor_screen.h"

#include <algorithm>

#include "shell/edit/edit_menu.h"

namespace zelvoria {

namespace {

constexpr int kColumns = TextCells::kColumns;
// Where the name and the place go on the bar, after the menu titles.
constexpr int kBarInfoColumn = 28;

}  // namespace

void EditorScreen::bar(int row, std::string_view text) {
  cells_.field(row, 0, kColumns, text, kBarAttribute);
}

void EditorScreen::follow(const EditBuffer& buffer) {
  if (scrolled_) return;
  const std::size_t line = buffer.line();
  if (line < top_) top_ = line;
  if (line >= top_ + kTextRows) top_ = line - kTextRows + 1;
  // Left of the view, the view goes back as far as still shows the cursor,
  // so that a short line below a long one is never shown empty.
  const int column = buffer.column();
  if (column < left_) left_ = std::max(0, column - kColumns + 1);
  if (column >= left_ + kColumns) left_ = column - kColumns + 1;
}

void EditorScreen::scroll(const EditBuffer& buffer, long lines) {
  const long last = static_cast<long>(buffer.lines().size()) - 1;
  top_ = static_cast<std::size_t>(std::clamp(static_cast<long>(top_) + lines, 0L, last));
  scrolled_ = true;
}

EditPlace EditorScreen::placeAt(const EditBuffer& buffer, int row, int column) const {
  const long line = static_cast<long>(top_) + row - kFirstTextRow;
  const long last = static_cast<long>(buffer.lines().size()) - 1;
  const auto l = static_cast<std::size_t>(std::clamp(line, 0L, last));
  return {l, buffer.indexAtColumn(l, left_ + std::max(0, column))};
}

void EditorScreen::draw(const EditBuffer& buffer, std::string_view message) {
  follow(buffer);
  scrolled_ = false;
  bar(kStatusRow, "");
  DrawMenuBar(cells_, std::nullopt);
  const std::string place =
      "Line " + std::to_string(buffer.line() + 1) + "  Col " + std::to_string(buffer.column() + 1) +
      "  " + (buffer.insertMode() ? "Ins" : "Ovr") + (buffer.modified() ? " *" : "  ");
  // The name, cut from the left when the bar is too short for it.
  const int room = kColumns - kBarInfoColumn - static_cast<int>(place.size()) - 3;
  std::string name = name_;
  if (static_cast<int>(name.size()) > room) name = "..." + name.substr(name.size() - room + 3);
  cells_.text(kStatusRow, kBarInfoColumn, name, kBarAttribute);
  cells_.text(kStatusRow, kColumns - static_cast<int>(place.size()) - 1, place, kBarAttribute);

  const bool selecting = buffer.hasSelection();
  const EditPlace from = buffer.selectionStart();
  const EditPlace to = buffer.selectionEnd();
  const auto& lines = buffer.lines();
  for (int r = 0; r < kTextRows; ++r) {
    const int row = kFirstTextRow + r;
    cells_.field(row, 0, kColumns, "", kTextAttribute);
    const std::size_t index = top_ + static_cast<std::size_t>(r);
    if (index >= lines.size()) continue;
    const std::string& text = lines[index].text;
    // The bytes left of the view only count columns.
    std::size_t i = 0;
    int column = 0;
    for (; i < text.size(); ++i) {
      const int next = text[i] == '\t'
                           ? (column / EditBuffer::kTabWidth + 1) * EditBuffer::kTabWidth
                           : column + 1;
      if (next > left_) break;
      column = next;
    }
    for (; i < text.size() && column - left_ < kColumns; ++i) {
      const char byte = text[i];
      const bool tab = byte == '\t';
      const int width =
          tab ? (column / EditBuffer::kTabWidth + 1) * EditBuffer::kTabWidth - column : 1;
      const EditPlace here{index, i};
      const uint8_t attribute =
          selecting && from <= here && here < to ? kSelectAttribute : kTextAttribute;
      for (int k = 0; k < width; ++k, ++column) {
        const int shown = column - left_;
        if (shown >= 0) cells_.put(row, shown, tab ? ' ' : static_cast<uint8_t>(byte), attribute);
      }
    }
    // A selected line end shows as one lit cell after the text.
    if (selecting && from <= EditPlace{index, text.size()} && EditPlace{index, text.size()} < to) {
      cells_.colour(row, column - left_, kSelectAttribute);
    }
  }

  const int cursor_row = kFirstTextRow + static_cast<int>(buffer.line() - top_);
  if (cursor_row >= kFirstTextRow && cursor_row < kFirstTextRow + kTextRows) {
    cells_.colour(cursor_row, buffer.column() - left_, kCursorAttribute);
  }
  bar(kHelpRow, message.empty() ? kHelp : message);
}

}  // namespace zelvoria
