/*
 * Paints the editor's screen through the display's text memory, two bytes a cell: the character,
 * then its attribute. A draw first lets `follow` move the window held in `top_` and `left_` until
 * the cursor lies inside it, and the text and cursor cells are then placed relative to that
 * window. The window persists between draws, so the view stays still while the cursor moves within
 * it.
 */
#include "shell/editor_screen.h"

#include "platform/video/display.h"
#include "shell/edit_buffer.h"

namespace zelvoria {

void EditorScreen::put(int row, int column, uint8_t glyph, uint8_t attribute) {
  const auto offset = static_cast<uint16_t>((row * Display::kTextColumns + column) * 2);
  display_.textWrite(offset, glyph);
  display_.textWrite(static_cast<uint16_t>(offset + 1), attribute);
}

void EditorScreen::bar(int row, std::string_view text) {
  for (int c = 0; c < Display::kTextColumns; ++c) {
    const std::size_t i = static_cast<std::size_t>(c);
    put(row, c, i < text.size() ? static_cast<uint8_t>(text[i]) : ' ', kBarAttribute);
  }
}

void EditorScreen::follow(const EditBuffer& buffer) {
  const std::size_t line = buffer.line();
  if (line < top_) top_ = line;
  if (line >= top_ + kTextRows) top_ = line - kTextRows + 1;
  const int column = buffer.column();
  if (column < left_) left_ = column;
  if (column >= left_ + Display::kTextColumns) left_ = column - Display::kTextColumns + 1;
}

void EditorScreen::draw(const EditBuffer& buffer, std::string_view message) {
  follow(buffer);
  std::string status = " EDIT  " + name_;
  std::string place = "Line " + std::to_string(buffer.line() + 1) + "  Col " +
                      std::to_string(buffer.column() + 1) + "  " +
                      (buffer.insertMode() ? "Ins" : "Ovr") + (buffer.modified() ? "  *" : "   ");
  if (status.size() + place.size() + 2 < static_cast<std::size_t>(Display::kTextColumns)) {
    // The padding leaves one column over, which `bar` fills with a blank at the right edge.
    status.append(Display::kTextColumns - status.size() - place.size() - 1, ' ');
  } else {
    status += "  ";
  }
  bar(kStatusRow, status + place);

  const auto& lines = buffer.lines();
  for (int r = 0; r < kTextRows; ++r) {
    const int row = kFirstTextRow + r;
    for (int c = 0; c < Display::kTextColumns; ++c) put(row, c, ' ', kTextAttribute);
    const std::size_t index = top_ + static_cast<std::size_t>(r);
    if (index >= lines.size()) continue;
    const std::string& text = lines[index].text;
    int column = 0;
    for (char byte : text) {
      const bool tab = byte == '\t';
      // Stops are counted from the start of the line, not from the window: a tab at column 3 is (3
      // / 8 + 1) * 8 - 3 = 5 cells wide.
      const int width =
          tab ? (column / EditBuffer::kTabWidth + 1) * EditBuffer::kTabWidth - column : 1;
      for (int k = 0; k < width; ++k, ++column) {
        const int shown = column - left_;
        if (shown < 0 || shown >= Display::kTextColumns) continue;
        put(row, shown, tab ? ' ' : static_cast<uint8_t>(byte), kTextAttribute);
      }
      if (column - left_ >= Display::kTextColumns) break;
    }
  }

  const int cursor_row = kFirstTextRow + static_cast<int>(buffer.line() - top_);
  const int cursor_column = buffer.column() - left_;
  const auto offset =
      static_cast<uint16_t>((cursor_row * Display::kTextColumns + cursor_column) * 2 + 1);
  // Writes just the attribute byte, so the character under the cursor stays as drawn.
  display_.textWrite(offset, kCursorAttribute);

  bar(kHelpRow, message.empty() ? kHelp : message);
}

}  // namespace zelvoria
