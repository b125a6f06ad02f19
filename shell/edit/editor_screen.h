// What the text editor shows in the 80 x 25 text mode: the menu bar with the
// file's name and the cursor's place on top, 23 rows of the file, the key
// help or a message at the bottom, the selection lit and the cursor as an
// inverted cell. Tabs spread to the next stop of eight.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/edit/edit_buffer.h"
#include "shell/edit/text_cells.h"

namespace zelvoria {

class Display;

class EditorScreen {
 public:
  static constexpr int kFirstTextRow = 1;
  static constexpr int kTextRows = 23;
  static constexpr int kStatusRow = 0;
  static constexpr int kHelpRow = 24;
  static constexpr uint8_t kBarAttribute = 0x70;     // black on light grey
  static constexpr uint8_t kTextAttribute = 0x1F;    // white on blue
  static constexpr uint8_t kCursorAttribute = 0x71;  // blue on light grey
  static constexpr uint8_t kSelectAttribute = 0x30;  // black on cyan
  static constexpr std::string_view kHelp =
      " F10 Menu  F1 Keys  F2 Save  Esc Leave  Shift+Arrows Select  Ctrl+Z Undo";

  EditorScreen(Display& display, std::string name) : cells_(display), name_(std::move(name)) {}

  void rename(std::string name) { name_ = std::move(name); }
  const std::string& name() const { return name_; }

  // Scrolls so the cursor is in view, then draws everything. An empty
  // `message` shows the key help.
  void draw(const EditBuffer& buffer, std::string_view message);
  // Scrolls the view by `lines` without moving the cursor (the wheel).
  void scroll(const EditBuffer& buffer, long lines);
  // The place in the text under a screen cell of the text rows.
  EditPlace placeAt(const EditBuffer& buffer, int row, int column) const;

  std::size_t topLine() const { return top_; }
  int leftColumn() const { return left_; }
  TextCells& cells() { return cells_; }

 private:
  void follow(const EditBuffer& buffer);
  void bar(int row, std::string_view text);

  TextCells cells_;
  std::string name_;
  std::size_t top_ = 0;    // first file line shown
  int left_ = 0;           // first screen column shown
  bool scrolled_ = false;  // the wheel moved the view away from the cursor
};

}  // namespace zelvoria
