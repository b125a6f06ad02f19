// The text the editor works on, without a screen: the file's bytes cut into
// lines, each keeping its own line end ("\r\n", "\n" or none for a last line
// without one), a cursor, a selection and the steps to undo. Put back
// together, an unedited buffer gives the file's bytes exactly; edits change
// only the lines they touch.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelvoria {

struct EditLine {
  std::string text;  // the bytes of the line, a lone CR or a tab included
  std::string end;   // "\r\n", "\n" or "" (the last line only)
};

// A place in the text: a line index and a byte index inside its text.
struct EditPlace {
  std::size_t line = 0;
  std::size_t index = 0;
  auto operator<=>(const EditPlace&) const = default;
};

class EditBuffer {
 public:
  // The largest file the editor takes: one 64 KB segment.
  static constexpr std::size_t kMaxBytes = 65535;
  // Columns a tab moves to the next multiple of.
  static constexpr int kTabWidth = 8;
  // How many changes undo goes back at most.
  static constexpr std::size_t kUndoSteps = 200;

  explicit EditBuffer(std::string_view bytes = {});

  std::string bytes() const;
  std::size_t size() const { return size_; }
  const std::vector<EditLine>& lines() const { return lines_; }
  bool modified() const { return version_ != saved_version_; }
  void markSaved() { saved_version_ = version_; }

  std::size_t line() const { return cursor_.line; }
  std::size_t index() const { return cursor_.index; }
  EditPlace place() const { return cursor_; }
  // The screen column of the cursor, with tabs spread to the next stop.
  int column() const;
  // The screen column where byte `index` of `text` starts.
  static int columnOf(std::string_view text, std::size_t index);
  // The byte of `line` that screen column `column` falls on (its end when
  // the line is shorter).
  std::size_t indexAtColumn(std::size_t line, int column) const;

  bool insertMode() const { return insert_; }
  void toggleInsert() { insert_ = !insert_; }

  // Movement. With `select` the selection runs from where it started to the
  // cursor; without, it is dropped. Up and down keep the screen column as
  // near as the line allows.
  void left(bool select = false);
  void right(bool select = false);
  void up(std::size_t count = 1, bool select = false);
  void down(std::size_t count = 1, bool select = false);
  void home(bool select = false);
  void end(bool select = false);
  void wordLeft(bool select = false);
  void wordRight(bool select = false);
  void top(bool select = false);
  void bottom(bool select = false);
  // To `place`, brought inside the text.
  void moveTo(EditPlace place, bool select = false);

  // The selection, start before end; empty when nothing is selected.
  bool hasSelection() const { return selecting_ && anchor_ != cursor_; }
  EditPlace selectionStart() const;
  EditPlace selectionEnd() const;
  std::string selectedText() const;
  void selectRange(EditPlace from, EditPlace to);
  void dropSelection() { selecting_ = false; }

  // Editing. Each gives false (and changes nothing) when the file would grow
  // past kMaxBytes or when there is nothing to do. Typing, Enter, Backspace
  // and Del on a selection first take the selection away.
  bool type(char c);  // inserts or, in overwrite mode, replaces; a line feed splits
  bool newLine();     // splits the line at the cursor
  bool backspace();   // the byte before the cursor, or joins with the line above
  bool erase();       // the byte at the cursor, or joins with the line below
  bool deleteLine();  // the cursor's line with its line end
  bool eraseSelection();
  // Puts `text` (line breaks as "\n" or "\r\n") in place of the selection or
  // at the cursor; each break takes the file's own line end.
  bool insertText(std::string_view text);

  // Back to before the last change, and forward again.
  bool undo();
  bool redo();

  // Selects the next place after the cursor (or the selection) where
  // `needle` stands, letters of either case matching, going round from the
  // top; false when it stands nowhere.
  bool find(std::string_view needle);
  // How often `needle` stands in the text, matched as find() matches.
  std::size_t countOf(std::string_view needle) const;

 private:
  enum class Step : uint8_t { kOther, kTyping };
  struct Snapshot {
    std::string bytes;
    EditPlace cursor;
    uint64_t version = 0;
  };

  void parse(std::string_view bytes);
  // Before a move: starts, keeps or drops the selection.
  void prepareMove(bool select);
  // Before a change: remembers the text for undo, unless it continues a run
  // of typing on the same line.
  void record(Step step);
  // After a change: a new version, and no selection (its ends may no
  // longer lie in the text).
  void changed() {
    version_ = ++last_version_;
    selecting_ = false;
  }
  void restore(const Snapshot& snapshot);
  Snapshot snapshot() const { return {bytes(), cursor_, version_}; }
  // The line end a split gives: the split line's own, else the first one
  // the file uses, else CR LF.
  std::string lineEndForSplit() const;
  void placeAtColumn(int column);
  void join(std::size_t upper);  // line `upper` with the one below it
  void eraseRange(EditPlace from, EditPlace to);
  std::size_t rangeBytes(EditPlace from, EditPlace to) const;

  std::vector<EditLine> lines_;
  std::size_t size_ = 0;
  EditPlace cursor_;
  EditPlace anchor_;
  bool selecting_ = false;
  bool insert_ = true;
  uint64_t version_ = 0;
  uint64_t saved_version_ = 0;
  uint64_t last_version_ = 0;
  std::vector<Snapshot> undo_;
  std::vector<Snapshot> redo_;
  Step last_step_ = Step::kOther;
  std::size_t typing_line_ = 0;
  // column() for the place and version it was last found at: on a long
  // line each key asks for it several times.
  mutable EditPlace column_place_;
  mutable uint64_t column_version_ = ~uint64_t{0};
  mutable int column_ = 0;
};

}  // namespace zelvoria
