/*
 * Runs two boxes that hold the program until a key answers them. AskLine is a small line editor:
 * it draws the whole box from its text and cursor index, waits for one key, changes the two and
 * goes round again. ShowLines draws once and waits once. Neither checks what was typed; AskLine's
 * caller does that, and can ask again with the refusal to show.
 */
#include "shell/edit/edit_prompt.h"

#include <algorithm>

#include "platform/command/text_console.h"
#include "platform/machine.h"
#include "shell/edit/edit_keys.h"
#include "shell/edit/text_cells.h"

namespace zelvoria {

namespace {

constexpr int kTop = 8, kLeft = 8, kBottom = 15, kRight = 71;
// The field is 71 - 8 - 5 = 58 cells, columns 11 to 68, which leaves two blank cells inside each
// border.
constexpr int kFieldRow = 11, kFieldLeft = kLeft + 3, kFieldWidth = kRight - kLeft - 5;

void titled(TextCells& cells, int top, int left, int bottom, int right, std::string_view title) {
  cells.box(top, left, bottom, right, kBoxAttribute);
  // The two blanks round the title are counted in: Open between 8 and 71 starts at (80 - 4 - 2) /
  // 2 = 37.
  const int start = (left + right + 1 - static_cast<int>(title.size()) - 2) / 2;
  cells.text(top, start, " " + std::string(title) + " ", kBoxAttribute);
}

}  // namespace

std::optional<std::string> AskLine(Machine& machine, std::string_view title,
                                   std::string_view prompt, std::string initial,
                                   std::string_view refusal) {
  TextCells cells(machine.display());
  std::string text = std::move(initial);
  // The cursor index stays between 0 and the text's length, where the length means after the last
  // character.
  std::size_t at = text.size();
  // The text given first goes at the first character typed, unless a key
  // moved into it before.
  bool given = !text.empty();
  for (;;) {
    titled(cells, kTop, kLeft, kBottom, kRight, title);
    cells.text(kTop + 2, kLeft + 3, prompt, kBoxAttribute);
    // The field shows the end of a text longer than it.
    const std::size_t shift = at >= static_cast<std::size_t>(kFieldWidth)
                                  ? at - static_cast<std::size_t>(kFieldWidth) + 1
                                  : 0;
    // With the cursor at index 58 the shift is 1, so the cursor stands on the field's last cell,
    // offset 57.
    cells.field(kFieldRow, kFieldLeft, kFieldWidth, std::string_view(text).substr(shift),
                kFieldAttribute);
    // Cut to 59 characters, so that a long reason stops before the right border.
    cells.text(kFieldRow + 2, kLeft + 3, refusal.substr(0, kRight - kLeft - 4), kRefusalAttribute);
    cells.text(kBottom - 1, kLeft + 3, "Enter OK    Esc Cancel", kBoxAttribute);
    machine.console().setCursor(kFieldLeft + static_cast<int>(at - shift), kFieldRow);
    const std::string key = machine.waitKey();
    if (key.size() == 2 && key[0] == '\0') {
      const char scan = key[1];
      // Any extended key counts as a decision to keep the text, even one that does nothing here.
      given = false;
      if (scan == edit_keys::kLeft && at > 0) --at;
      if (scan == edit_keys::kRight && at < text.size()) ++at;
      if (scan == edit_keys::kHome) at = 0;
      if (scan == edit_keys::kEnd) at = text.size();
      if (scan == edit_keys::kDelete && at < text.size()) text.erase(at, 1);
      continue;
    }
    if (key.size() != 1) continue;
    const char c = key[0];
    if (c == edit_keys::kEsc) return std::nullopt;
    if (c == edit_keys::kEnter) return text;
    if (c == edit_keys::kBackspace) {
      if (at > 0) text.erase(--at, 1);
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && text.size() < 127) {
      // The index has to go back to 0 with the text, or the insert below would start past its end.
      if (given) text.clear(), at = 0;
      text.insert(at++, 1, c);
    }
    given = false;
  }
}

void ShowLines(Machine& machine, std::string_view title, std::span<const std::string_view> lines) {
  TextCells cells(machine.display());
  // Centred on row 12 but never above row 1: ten lines give top 5 and bottom 18. The 4 stands for
  // two borders, a blank row and the row that asks for a key.
  const int top = std::max(1, 12 - static_cast<int>(lines.size() + 4) / 2);
  const int bottom = top + static_cast<int>(lines.size()) + 3;
  titled(cells, top, 4, bottom, 75, title);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    cells.text(top + 1 + static_cast<int>(i), 7, lines[i], kBoxAttribute);
  }
  cells.text(bottom - 1, 7, "Press a key.", kBoxAttribute);
  machine.console().setCursor(0, TextCells::kRows);  // out of sight
  machine.waitKey();
}

}  // namespace zelvoria
