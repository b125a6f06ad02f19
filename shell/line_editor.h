// The prompt's line entry, with the keys DOS users know: Left/Right,
// Home/End, Del and Backspace, Ins to switch between inserting and typing
// over, Esc to clear the line, F3 to repeat the rest of the last line,
// Up/Down to step through earlier lines, Enter to give it, Ctrl+C to drop it.
#pragma once

#include <string>
#include <vector>

namespace zelvoria {

class Machine;

class LineEditor {
 public:
  static constexpr std::size_t kMaxLine = 127;
  static constexpr std::size_t kMaxHistory = 50;

  explicit LineEditor(Machine& machine) : machine_(machine) {}

  // Reads one line at the console's cursor and ends it with a new line;
  // a line dropped with Ctrl+C gives "".
  std::string read();
  const std::vector<std::string>& history() const { return history_; }

 private:
  // Shows `line` from the start cell with the cursor at `at`.
  void show(const std::string& line, std::size_t at, std::size_t shown_before);
  // The cursor as a cell in inverse colours (the text screen draws no
  // cursor of its own); hidden again before the screen moves on.
  void markCursor();
  void unmarkCursor();

  Machine& machine_;
  std::vector<std::string> history_;
  int start_column_ = 0;
  int start_row_ = 0;
  int marked_ = -1;  // the cell shown inverse, -1 for none
};

}  // namespace zelvoria
