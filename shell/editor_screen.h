// What the text editor shows in the 80 x 25 text mode: the status line on
// top, 23 rows of the file, the key help or a message at the bottom, and the
// cursor as an inverted cell. Tabs spread to the next stop of eight.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelvoria {

class Display;
class EditBuffer;

class EditorScreen {
 public:
  static constexpr int kFirstTextRow = 1;
  static constexpr int kTextRows = 23;
  static constexpr int kStatusRow = 0;
  static constexpr int kHelpRow = 24;
  static constexpr uint8_t kBarAttribute = 0x70;     // black on light grey
  static constexpr uint8_t kTextAttribute = 0x1F;    // white on blue
  static constexpr uint8_t kCursorAttribute = 0x71;  // blue on light grey
  static constexpr std::string_view kHelp =
      " F2/Ctrl+S Save   Esc Leave   Ins Insert/Overwrite   PgUp PgDn Home End";

  EditorScreen(Display& display, std::string name) : display_(display), name_(std::move(name)) {}

  // Scrolls so the cursor is in view, then draws everything. An empty
  // `message` shows the key help.
  void draw(const EditBuffer& buffer, std::string_view message);

  std::size_t topLine() const { return top_; }
  int leftColumn() const { return left_; }

 private:
  void follow(const EditBuffer& buffer);
  void bar(int row, std::string_view text);
  void put(int row, int column, uint8_t glyph, uint8_t attribute);

  Display& display_;
  std::string name_;
  std::size_t top_ = 0;  // first file line shown
  int left_ = 0;         // first screen column shown
};

}  // namespace zelvoria
