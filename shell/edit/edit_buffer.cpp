/*
 * Cuts a file's bytes into lines, moves a cursor and a selection over them, edits them and steps
 * back and forth through whole-text snapshots. An edit first checks that it can be done, then
 * calls record() while text and cursor are still old, then changes lines_ and size_ together, and
 * ends with changed(). Movement goes through prepareMove() before the cursor changes. Two rules
 * hold throughout: lines_ is never empty, and its last line alone has an empty end. Much of the
 * index arithmetic relies on them.
 */
#include "shell/edit/edit_buffer.h"

#include <algorithm>
#include <cctype>

#include "shell/edit/edit_text.h"

namespace zelvoria {

namespace {

// The cast matters: isalnum() is undefined for a negative char. Bytes from 0x80 up count as
// letters, so accented words are not broken in the middle.
bool isWordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) != 0 || c == '_' || u >= 0x80;
}

}  // namespace

EditBuffer::EditBuffer(std::string_view bytes) {
  parse(bytes);
}

// Gives "a\r\nb" as {"a", "\r\n"} and {"b", ""}. A CR without a line feed after it stays in the
// text. The cursor is left alone, so a caller that replaces the text must bring it back inside.
void EditBuffer::parse(std::string_view bytes) {
  lines_.clear();
  size_ = bytes.size();
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t lf = bytes.find('\n', start);
    if (lf == std::string_view::npos) {
      lines_.push_back({std::string(bytes.substr(start)), ""});
      break;
    }
    // With lf equal to start the line is empty, and the byte before belongs to the previous line
    // or lies before the text.
    const bool crlf = lf > start && bytes[lf - 1] == '\r';
    const std::size_t text_end = crlf ? lf - 1 : lf;
    lines_.push_back({std::string(bytes.substr(start, text_end - start)), crlf ? "\r\n" : "\n"});
    start = lf + 1;
  }
  // A file that ends with a line end (or is empty) has an empty last line
  // for the cursor to stand on; it adds no bytes.
  if (lines_.empty() || !lines_.back().end.empty()) lines_.push_back({"", ""});
}

std::string EditBuffer::bytes() const {
  std::string out;
  out.reserve(size_);
  for (const EditLine& l : lines_) {
    out += l.text;
    out += l.end;
  }
  return out;
}

int EditBuffer::columnOf(std::string_view text, std::size_t index) {
  int column = 0;
  for (std::size_t i = 0; i < index && i < text.size(); ++i) {
    // A tab goes to the next multiple of 8 and always moves at least one column: from 3 to 8, from
    // 8 to 16.
    column = text[i] == '\t' ? (column / kTabWidth + 1) * kTabWidth : column + 1;
  }
  return column;
}

int EditBuffer::column() const {
  // A version number stands for one state of the text, even after undo brings an old one back, so
  // version and place together are enough to tell whether the stored column still holds.
  if (column_version_ != version_ || column_place_ != cursor_) {
    column_ = columnOf(lines_[cursor_.line].text, cursor_.index);
    column_place_ = cursor_;
    column_version_ = version_;
  }
  return column_;
}

std::size_t EditBuffer::indexAtColumn(std::size_t line, int column) const {
  // One pass: a long line costs its length, not its length squared.
  const std::string& text = lines_[line].text;
  int at = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int next = text[i] == '\t' ? (at / kTabWidth + 1) * kTabWidth : at + 1;
    // A column inside a tab falls on the tab itself: in "\tx" columns 0 to 7 give index 0 and
    // column 8 gives index 1.
    if (next > column) return i;
    at = next;
  }
  return text.size();
}

void EditBuffer::placeAtColumn(int column) {
  cursor_.index = indexAtColumn(cursor_.line, column);
}

// Must run before the cursor moves, because the anchor is taken from where the cursor stands now.
// It also ends a run of typing, so letters typed after a move get an undo step of their own.
void EditBuffer::prepareMove(bool select) {
  last_step_ = Step::kOther;
  if (!select) {
    selecting_ = false;
  } else if (!selecting_) {
    selecting_ = true;
    anchor_ = cursor_;
  }
}

void EditBuffer::left(bool select) {
  prepareMove(select);
  if (cursor_.index > 0) {
    --cursor_.index;
  } else if (cursor_.line > 0) {
    --cursor_.line;
    cursor_.index = lines_[cursor_.line].text.size();
  }
}

void EditBuffer::right(bool select) {
  prepareMove(select);
  if (cursor_.index < lines_[cursor_.line].text.size()) {
    ++cursor_.index;
  } else if (cursor_.line + 1 < lines_.size()) {
    ++cursor_.line;
    cursor_.index = 0;
  }
}

void EditBuffer::up(std::size_t count, bool select) {
  prepareMove(select);
  const int col = column();
  cursor_.line -= std::min(count, cursor_.line);
  placeAtColumn(col);
}

void EditBuffer::down(std::size_t count, bool select) {
  prepareMove(select);
  const int col = column();
  cursor_.line = std::min(cursor_.line + count, lines_.size() - 1);
  placeAtColumn(col);
}

void EditBuffer::home(bool select) {
  prepareMove(select);
  cursor_.index = 0;
}

void EditBuffer::end(bool select) {
  prepareMove(select);
  cursor_.index = lines_[cursor_.line].text.size();
}

void EditBuffer::top(bool select) {
  prepareMove(select);
  cursor_ = {};
}

void EditBuffer::bottom(bool select) {
  prepareMove(select);
  cursor_.line = lines_.size() - 1;
  cursor_.index = lines_.back().text.size();
}

// Skips back over non-word bytes, then over the word: in "foo, bar" index 5 goes to 0. From the
// start of a line it goes on into the line above, and stops at that line's start when it holds no
// word.
void EditBuffer::wordLeft(bool select) {
  prepareMove(select);
  if (cursor_.index == 0) {
    if (cursor_.line == 0) return;
    --cursor_.line;
    cursor_.index = lines_[cursor_.line].text.size();
  }
  const std::string& text = lines_[cursor_.line].text;
  std::size_t i = cursor_.index;
  while (i > 0 && !isWordByte(text[i - 1])) --i;
  while (i > 0 && isWordByte(text[i - 1])) --i;
  cursor_.index = i;
}

// Goes to the start of the next word: in "foo, bar" index 0 goes to 5. It stops at the line's end
// first; only from there does it pass to the next line's first word, or to that line's end when it
// has none.
void EditBuffer::wordRight(bool select) {
  prepareMove(select);
  const std::string& text = lines_[cursor_.line].text;
  std::size_t i = cursor_.index;
  if (i >= text.size()) {
    if (cursor_.line + 1 >= lines_.size()) return;
    ++cursor_.line;
    cursor_.index = 0;
    const std::string& next = lines_[cursor_.line].text;
    while (cursor_.index < next.size() && !isWordByte(next[cursor_.index])) ++cursor_.index;
    return;
  }
  while (i < text.size() && isWordByte(text[i])) ++i;
  while (i < text.size() && !isWordByte(text[i])) ++i;
  cursor_.index = i;
}

void EditBuffer::moveTo(EditPlace place, bool select) {
  prepareMove(select);
  // The line is brought in range first, since the limit for the index is the length of that line.
  cursor_.line = std::min(place.line, lines_.size() - 1);
  cursor_.index = std::min(place.index, lines_[cursor_.line].text.size());
}

EditPlace EditBuffer::selectionStart() const {
  // Places compare by line, then by index, so this also holds when the selection was drawn
  // backwards and the anchor lies after the cursor.
  return hasSelection() ? std::min(anchor_, cursor_) : cursor_;
}

EditPlace EditBuffer::selectionEnd() const {
  return hasSelection() ? std::max(anchor_, cursor_) : cursor_;
}

std::string EditBuffer::selectedText() const {
  if (!hasSelection()) return {};
  const EditPlace from = selectionStart();
  const EditPlace to = selectionEnd();
  if (from.line == to.line) return lines_[from.line].text.substr(from.index, to.index - from.index);
  std::string out = lines_[from.line].text.substr(from.index) + lines_[from.line].end;
  for (std::size_t l = from.line + 1; l < to.line; ++l) out += lines_[l].text + lines_[l].end;
  out += lines_[to.line].text.substr(0, to.index);
  return out;
}

// The first move drops any old selection, the second sets the anchor at `from`. The cursor ends at
// `to`, and equal places select nothing.
void EditBuffer::selectRange(EditPlace from, EditPlace to) {
  moveTo(from);
  moveTo(to, true);
}

// Needs `from` not after `to`, or the unsigned sums wrap. Line ends count: with "abc\r\n" and
// "de", from {0,1} to {1,1} is 2 + 2 + 1 = 5 bytes.
std::size_t EditBuffer::rangeBytes(EditPlace from, EditPlace to) const {
  if (from.line == to.line) return to.index - from.index;
  std::size_t count = lines_[from.line].text.size() - from.index + lines_[from.line].end.size();
  for (std::size_t l = from.line + 1; l < to.line; ++l) {
    count += lines_[l].text.size() + lines_[l].end.size();
  }
  return count + to.index;
}

// The bare removal: callers do the record() before and the changed() after. The size is counted
// first, while the lines are still whole.
void EditBuffer::eraseRange(EditPlace from, EditPlace to) {
  size_ -= rangeBytes(from, to);
  EditLine& first = lines_[from.line];
  if (from.line == to.line) {
    first.text.erase(from.index, to.index - from.index);
  } else {
    first.text = first.text.substr(0, from.index) + lines_[to.line].text.substr(to.index);
    // The joined line takes the end of the last line touched, so it gets an empty end when the
    // range reaches into the last line.
    first.end = lines_[to.line].end;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(from.line + 1),
                 lines_.begin() + static_cast<std::ptrdiff_t>(to.line + 1));
  }
  cursor_ = from;
  selecting_ = false;
}

// Typing "abc" in one go stores one snapshot, taken before the "a", and undo removes all three
// letters. Typing over a selection starts a new step. Redo is cleared even when the run continues,
// because its snapshots no longer follow from this text.
void EditBuffer::record(Step step) {
  const bool continues = step == Step::kTyping && last_step_ == Step::kTyping &&
                         typing_line_ == cursor_.line && !hasSelection() && !undo_.empty();
  last_step_ = step;
  typing_line_ = cursor_.line;
  redo_.clear();
  if (continues) return;
  if (undo_.size() == kUndoSteps) undo_.erase(undo_.begin());
  undo_.push_back(snapshot());
}

void EditBuffer::restore(const Snapshot& snapshot) {
  parse(snapshot.bytes);
  // Taking the old version back makes modified() false again when undo reaches the saved text. New
  // changes count on from last_version_, so a number is not used for two different texts.
  version_ = snapshot.version;
  selecting_ = false;
  last_step_ = Step::kOther;
  // Comes after parse(), since the place is checked against the restored lines.
  moveTo(snapshot.cursor);
}

bool EditBuffer::undo() {
  if (undo_.empty()) return false;
  // The present state goes to the other stack before it is overwritten. Undo and redo only pass
  // snapshots across, so both stacks together stay within kUndoSteps.
  redo_.push_back(snapshot());
  restore(undo_.back());
  undo_.pop_back();
  return true;
}

bool EditBuffer::redo() {
  if (redo_.empty()) return false;
  undo_.push_back(snapshot());
  restore(redo_.back());
  redo_.pop_back();
  return true;
}

bool EditBuffer::eraseSelection() {
  if (!hasSelection()) return false;
  record(Step::kOther);
  eraseRange(selectionStart(), selectionEnd());
  changed();
  return true;
}

bool EditBuffer::type(char c) {
  if (c == '\n') return newLine();  // a line feed in a line's text would split it on reading
  // With a selection the byte replaces just that, even in overwrite mode, and insertText() counts
  // the bytes set free against the limit.
  if (hasSelection()) return insertText(std::string_view(&c, 1));
  std::string& text = lines_[cursor_.line].text;
  // Overwriting stops at the line's end: there the byte is inserted, so the line end is not eaten.
  // A replaced byte adds no size and is allowed in a full file.
  const bool replace = !insert_ && cursor_.index < text.size();
  if (!replace && size_ + 1 > kMaxBytes) return false;
  record(Step::kTyping);
  if (replace) {
    text[cursor_.index] = c;
  } else {
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(cursor_.index), c);
    ++size_;
  }
  ++cursor_.index;
  changed();
  return true;
}

std::string EditBuffer::lineEndForSplit() const {
  if (!lines_[cursor_.line].end.empty()) return lines_[cursor_.line].end;
  for (const EditLine& l : lines_) {
    if (!l.end.empty()) return l.end;
  }
  return "\r\n";
}

bool EditBuffer::newLine() {
  return insertText("\n");
}

// Needs a line below `upper`. Only the upper line's end goes away: "ab\r\n" and "cd" shrink from 6
// bytes to 4. The cursor is the caller's affair.
void EditBuffer::join(std::size_t upper) {
  EditLine& top_line = lines_[upper];
  EditLine& below = lines_[upper + 1];
  size_ -= top_line.end.size();
  top_line.text += below.text;
  top_line.end = below.end;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(upper + 1));
}

bool EditBuffer::backspace() {
  if (eraseSelection()) return true;
  // Refused before record(), so a key that does nothing leaves no undo step and keeps redo.
  if (cursor_.index == 0 && cursor_.line == 0) return false;
  record(Step::kOther);
  if (cursor_.index > 0) {
    --cursor_.index;
    lines_[cursor_.line].text.erase(cursor_.index, 1);
    --size_;
  } else {
    --cursor_.line;
    // Taken before join(), while the length of the upper line is still the seam where the cursor
    // belongs.
    cursor_.index = lines_[cursor_.line].text.size();
    join(cursor_.line);
  }
  changed();
  return true;
}

bool EditBuffer::erase() {
  if (eraseSelection()) return true;
  std::string& text = lines_[cursor_.line].text;
  if (cursor_.index >= text.size() && cursor_.line + 1 >= lines_.size()) return false;
  record(Step::kOther);
  if (cursor_.index < text.size()) {
    text.erase(cursor_.index, 1);
    --size_;
  } else {
    join(cursor_.line);
  }
  changed();
  return true;
}

bool EditBuffer::deleteLine() {
  selecting_ = false;
  EditLine& current = lines_[cursor_.line];
  if (current.text.empty() && current.end.empty()) return false;
  record(Step::kOther);
  if (current.end.empty()) {
    // The last line has no end to take with it: it is emptied.
    size_ -= current.text.size();
    current.text.clear();
  } else {
    // A line with an end is not the last one, so the line below moves up into the cursor's place
    // and lines_ cannot become empty.
    size_ -= current.text.size() + current.end.size();
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(cursor_.line));
  }
  cursor_.index = 0;
  changed();
  return true;
}

bool EditBuffer::insertText(std::string_view text) {
  // The pieces between the breaks, each break with or without its CR.
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      break;
    }
    const std::size_t piece_end = lf > start && text[lf - 1] == '\r' ? lf - 1 : lf;
    pieces.push_back(text.substr(start, piece_end - start));
    start = lf + 1;
  }
  // Fixed before the selection is erased, since that may take away the line it comes from; the
  // growth counted here must match the ends put in below.
  const std::string line_end = lineEndForSplit();
  // Breaks count at the file's own length: "a\nb" into a CR LF file grows it by 2 + 2 = 4 bytes,
  // not 3.
  std::size_t growth = (pieces.size() - 1) * line_end.size();
  for (std::string_view piece : pieces) growth += piece.size();
  if (growth == 0) return false;
  const std::size_t selected = hasSelection() ? rangeBytes(selectionStart(), selectionEnd()) : 0;
  // The selected bytes are subtracted first, so a full file still takes a replacement of the same
  // size.
  if (size_ - selected + growth > kMaxBytes) return false;

  record(pieces.size() == 1 && pieces[0].size() == 1 ? Step::kTyping : Step::kOther);
  if (hasSelection()) eraseRange(selectionStart(), selectionEnd());
  EditLine& current = lines_[cursor_.line];
  const std::string tail = current.text.substr(cursor_.index);
  // The split line's old end travels with its tail. Inserting "X\nY" at index 2 of "abcd\r\n"
  // gives "abX\r\n" and "Ycd\r\n", with the cursor after the "Y".
  const std::string tail_end = current.end;
  current.text.resize(cursor_.index);
  current.text += pieces[0];
  std::vector<EditLine> added;
  for (std::size_t p = 1; p < pieces.size(); ++p) added.push_back({std::string(pieces[p]), ""});
  if (added.empty()) {
    cursor_.index = current.text.size();
    current.text += tail;
  } else {
    current.end = line_end;
    for (std::size_t a = 0; a + 1 < added.size(); ++a) added[a].end = line_end;
    cursor_.index = added.back().text.size();
    added.back().text += tail;
    added.back().end = tail_end;
    // Inserting may move the lines in memory, so `current` must not be used from here on.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(cursor_.line + 1), added.begin(),
                  added.end());
    cursor_.line += added.size();
  }
  size_ += growth;
  changed();
  return true;
}

bool EditBuffer::find(std::string_view needle) {
  if (needle.empty()) return false;
  const std::string wanted = UpperText(needle);
  const EditPlace from = hasSelection() ? selectionStart() : cursor_;
  // With a match selected, the search starts one byte after its start, so repeating it goes on:
  // "aa" in "aaa" is found at 0, then at 1.
  const std::size_t first_index = hasSelection() ? from.index + 1 : from.index;
  // Every line once from the cursor's, then the cursor's line again up to
  // where the search began.
  for (std::size_t step = 0; step <= lines_.size(); ++step) {
    const std::size_t l = (from.line + step) % lines_.size();
    const std::string text = UpperText(lines_[l].text);
    const std::size_t begin = step == 0 ? first_index : 0;
    const std::size_t at = begin <= text.size() ? text.find(wanted, begin) : std::string::npos;
    if (at == std::string::npos) continue;
    // On the second visit to the first line only places before the starting point are new. A
    // single match that is already selected is found again this way.
    if (step == lines_.size() && at >= first_index) break;
    selectRange({l, at}, {l, at + wanted.size()});
    return true;
  }
  return false;
}

std::size_t EditBuffer::countOf(std::string_view needle) const {
  // An empty needle would match without moving on, and the loop below would not end.
  if (needle.empty()) return 0;
  const std::string wanted = UpperText(needle);
  std::size_t count = 0;
  for (const EditLine& line : lines_) {
    const std::string text = UpperText(line.text);
    // Goes on behind the whole match, so overlaps are not counted: "aa" stands twice in "aaaa".
    for (std::size_t at = text.find(wanted); at != std::string::npos;
         at = text.find(wanted, at + wanted.size())) {
      ++count;
    }
  }
  return count;
}

}  // namespace zelvoria
