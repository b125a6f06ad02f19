// The text the editor works on, without a screen: the file's bytes cut into
// lines, each keeping its own line end ("\r\n", "\n" or none for a last line
// without one), and a cursor. Put back together, an unedited buffer gives the
// file's bytes exactly; edits change only the lines they touch.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelvoria {

struct EditLine {
  std::string text;  // the bytes of the line, a lone CR or a tab included
  std::string end;   // "\r\n", "\n" or "" (the last line only)
};

class EditBuffer {
 public:
  // The largest file the editor takes: one 64 KB segment.
  static constexpr std::size_t kMaxBytes = 65535;
  // Columns a tab moves to the next multiple of.
  static constexpr int kTabWidth = 8;

  explicit EditBuffer(std::string_view bytes = {});

  std::string bytes() const;
  std::size_t size() const { return size_; }
  const std::vector<EditLine>& lines() const { return lines_; }
  bool modified() const { return modified_; }
  void markSaved() { modified_ = false; }

  // Cursor: a line index and a byte index inside that line's text.
  std::size_t line() const { return line_; }
  std::size_t index() const { return index_; }
  // The screen column of the cursor, with tabs spread to the next stop.
  int column() const;
  // The screen column where byte `index` of `text` starts.
  static int columnOf(std::string_view text, std::size_t index);

  bool insertMode() const { return insert_; }
  void toggleInsert() { insert_ = !insert_; }

  // Movement; up and down keep the screen column as near as the line allows.
  void left();
  void right();
  void up(std::size_t count = 1);
  void down(std::size_t count = 1);
  void home() { index_ = 0; }
  void end() { index_ = lines_[line_].text.size(); }

  // Editing. Each gives false (and changes nothing) when the file would grow
  // past kMaxBytes or when there is nothing to do.
  bool type(char c);  // inserts or, in overwrite mode, replaces
  bool newLine();     // splits the line at the cursor
  bool backspace();   // the byte before the cursor, or joins with the line above
  bool erase();       // the byte at the cursor, or joins with the line below

 private:
  // The line end a split gives: the split line's own, else the first one
  // the file uses, else CR LF.
  std::string lineEndForSplit() const;
  void placeAtColumn(int column);
  void join(std::size_t upper);  // line `upper` with the one below it

  std::vector<EditLine> lines_;
  std::size_t size_ = 0;
  std::size_t line_ = 0;
  std::size_t index_ = 0;
  bool insert_ = true;
  bool modified_ = false;
};

}  // namespace zelvoria
