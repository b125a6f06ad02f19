/*
 * Cuts a file's bytes into lines with their own line ends, moves a cursor over them and edits at
 * it. There is always at least one line, only the last has an empty end, and `size_` equals the
 * bytes of all texts and ends together. Each edit keeps these rules, since bytes() simply puts the
 * pieces back in order and the size limit is checked against `size_` alone.
 */
#include "shell/edit_buffer.h"

#include <algorithm>

namespace zelvoria {

EditBuffer::EditBuffer(std::string_view bytes) : size_(bytes.size()) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t lf = bytes.find('\n', start);
    if (lf == std::string_view::npos) {
      lines_.push_back({std::string(bytes.substr(start)), ""});
      break;
    }
    // A line feed at the very start has no byte before it to look at. "a\r\nb" gives "a" with
    // "\r\n", then "b" with no end.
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
    // A tab at column 3 leads to 8, and one already at column 8 leads to 16.
    column = text[i] == '\t' ? (column / kTabWidth + 1) * kTabWidth : column + 1;
  }
  return column;
}

int EditBuffer::column() const {
  return columnOf(lines_[line_].text, index_);
}

// Stops at the last byte starting at or before `column`: in a line that begins with a tab, column
// 5 gives index 0, since the next byte starts at 8.
void EditBuffer::placeAtColumn(int column) {
  const std::string& text = lines_[line_].text;
  index_ = 0;
  while (index_ < text.size() && columnOf(text, index_ + 1) <= column) ++index_;
}

void EditBuffer::left() {
  if (index_ > 0) {
    --index_;
  } else if (line_ > 0) {
    --line_;
    end();
  }
}

void EditBuffer::right() {
  if (index_ < lines_[line_].text.size()) {
    ++index_;
  } else if (line_ + 1 < lines_.size()) {
    ++line_;
    index_ = 0;
  }
}

void EditBuffer::up(std::size_t count) {
  // The column must be taken before `line_` changes, as it is measured in the current line.
  const int col = column();
  line_ -= std::min(count, line_);
  placeAtColumn(col);
}

void EditBuffer::down(std::size_t count) {
  const int col = column();
  line_ = std::min(line_ + count, lines_.size() - 1);
  placeAtColumn(col);
}

bool EditBuffer::type(char c) {
  std::string& text = lines_[line_].text;
  // Overwriting adds no byte, so it works in a full buffer; at the end of a line there is nothing
  // to replace and the byte is inserted.
  const bool replace = !insert_ && index_ < text.size();
  if (!replace && size_ + 1 > kMaxBytes) return false;
  if (replace) {
    text[index_] = c;
  } else {
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(index_), c);
    ++size_;
  }
  ++index_;
  modified_ = true;
  return true;
}

std::string EditBuffer::lineEndForSplit() const {
  if (!lines_[line_].end.empty()) return lines_[line_].end;
  for (const EditLine& l : lines_) {
    if (!l.end.empty()) return l.end;
  }
  return "\r\n";
}

bool EditBuffer::newLine() {
  const std::string end_text = lineEndForSplit();
  if (size_ + end_text.size() > kMaxBytes) return false;
  EditLine& current = lines_[line_];
  // The rest takes the old end before the current line gets a new one, so splitting the last line
  // leaves the new last line without an end. The insert below may move the lines in memory, so
  // `current` must not be used after it.
  EditLine rest{current.text.substr(index_), current.end};
  current.text.resize(index_);
  current.end = end_text;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(line_ + 1), std::move(rest));
  size_ += end_text.size();
  ++line_;
  index_ = 0;
  modified_ = true;
  return true;
}

// Needs a line below `upper` and leaves the cursor to the caller. Joining "ab\r\n" and "cd" takes
// the size from 6 to 4.
void EditBuffer::join(std::size_t upper) {
  EditLine& top = lines_[upper];
  EditLine& below = lines_[upper + 1];
  size_ -= top.end.size();
  top.text += below.text;
  top.end = below.end;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(upper + 1));
  modified_ = true;
}

bool EditBuffer::backspace() {
  if (index_ > 0) {
    --index_;
    lines_[line_].text.erase(index_, 1);
    --size_;
    modified_ = true;
    return true;
  }
  if (line_ == 0) return false;
  --line_;
  // Set before the join, while the upper line still has its own length, so the cursor lands on the
  // seam.
  index_ = lines_[line_].text.size();
  join(line_);
  return true;
}

bool EditBuffer::erase() {
  std::string& text = lines_[line_].text;
  if (index_ < text.size()) {
    text.erase(index_, 1);
    --size_;
    modified_ = true;
    return true;
  }
  if (line_ + 1 >= lines_.size()) return false;
  join(line_);
  return true;
}

}  // namespace zelvoria
