/*
 * Finds text and changes it, keeping the last search and replacement as the starting text of the
 * next prompts. A successful find leaves the match selected, which is what change then erases or
 * types over.
 */
#include "shell/edit/editor.h"

#include "platform/machine.h"
#include "shell/edit/edit_prompt.h"

namespace zelvoria {

void Editor::findNext() {
  // The two methods call each other, but findAsked comes back only with text to find, so this ends
  // after one prompt.
  if (find_.empty()) return findAsked();
  if (!buffer_.find(find_)) message_ = " \"" + find_ + "\" is not in the file.";
}

void Editor::findAsked() {
  screen_.draw(buffer_, "");
  const auto typed = AskLine(machine_, "Find", "Find what:", find_, "");
  if (!typed || typed->empty()) return;
  find_ = *typed;
  findNext();
}

void Editor::change() {
  screen_.draw(buffer_, "");
  const auto wanted = AskLine(machine_, "Change", "Find what:", find_, "");
  if (!wanted || wanted->empty()) return;
  find_ = *wanted;
  const auto replacement = AskLine(machine_, "Change", "Change to:", change_to_, "");
  if (!replacement) return;
  change_to_ = *replacement;
  // At most as many as stand there now, so a replacement that holds the
  // text found cannot go round for ever.
  std::size_t left = buffer_.countOf(find_);
  if (left == 0) {
    message_ = " \"" + find_ + "\" is not in the file.";
    return;
  }
  std::size_t changed = 0;
  bool all = false;
  // A skipped match uses up a turn too. Changing "a" to "aa" where two stand takes two turns,
  // whatever the new text adds.
  while (left-- > 0 && buffer_.find(find_)) {
    if (!all) {
      const char answer = ask(" Change this one?  Y Yes   N Skip   A All   Esc Stop", "YNA");
      if (answer == 0) break;
      if (answer == 'N') continue;
      all = answer == 'A';
    }
    const bool done =
        change_to_.empty() ? buffer_.eraseSelection() : buffer_.insertText(change_to_);
    if (!done) {
      // Changes made before the buffer filled up stay in the text.
      full();
      return;
    }
    ++changed;
  }
  message_ = " Changed " + std::to_string(changed) + ".";
}

}  // namespace zelvoria
