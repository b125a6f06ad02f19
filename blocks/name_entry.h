// The editing rules of the name entry field of the score table: overwrite
// or insert typing, cursor keys, Backspace and Delete, ended by Enter or Esc.
#pragma once

#include <string>
#include <string_view>

namespace zelvoria {

struct NameEntryState {
  std::string text;
  int cursor = 0;  // 0-based place in text
  bool insert = false;
  bool done = false;     // Enter or Esc ended the entry
  std::string last_key;  // the key that ended it
};

// The state the field starts with: the cursor limited to the text and to
// the field, insert mode off.
NameEntryState StartNameEntry(std::string text, int cursor, int max_len);

// One key as read (one character, or character 0 and the scan code) applied
// to the field. The cursor never rests past the last place of the field;
// when it stands beyond the end of the text, spaces fill the gap.
NameEntryState ApplyNameEntryKey(NameEntryState state, std::string_view key, int max_len);

// The field as shown: the text followed by underscores, cut to max_len.
std::string NameFieldText(const NameEntryState& state, int max_len);

}  // namespace zelvoria
