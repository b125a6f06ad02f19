#include "blocks/name_entry.h"

#include <algorithm>

namespace zelvoria {

namespace {

constexpr int kLeft = 75, kRight = 77, kInsert = 82, kDelete = 83;
constexpr char kBackspace = 8, kEnter = 13, kEsc = 27;

int Length(const std::string& text) {
  return static_cast<int>(text.size());
}

// The limit applied before the field is shown and the next key is read.
void KeepInField(NameEntryState& state, int max_len) {
  if (state.cursor >= max_len) state.cursor = max_len - 1;
}

void ApplyExtended(NameEntryState& state, int code) {
  switch (code) {
    case kLeft:
      if (state.cursor > 0) --state.cursor;
      break;
    case kRight:
      if (state.cursor < Length(state.text)) ++state.cursor;
      break;
    case kInsert:
      state.insert = !state.insert;
      break;
    case kDelete:
      if (state.cursor < Length(state.text)) state.text.erase(state.cursor, 1);
      break;
    default:
      break;
  }
}

void ApplyCharacter(NameEntryState& state, char c, std::string_view key, int max_len) {
  if (c == kBackspace) {
    if (state.cursor > 0) {
      state.text.erase(state.cursor - 1, 1);
      --state.cursor;
    }
    return;
  }
  if (c == kEnter || c == kEsc) {
    state.done = true;
    state.last_key = std::string(key);
    return;
  }
  if (state.insert && Length(state.text) >= max_len) return;
  if (state.insert) {
    state.text.insert(state.text.begin() + state.cursor, c);
  } else if (state.cursor < Length(state.text)) {
    state.text[state.cursor] = c;
  } else {
    state.text.push_back(c);
  }
  ++state.cursor;
}

}  // namespace

NameEntryState StartNameEntry(std::string text, int cursor, int max_len) {
  NameEntryState state;
  state.text = std::move(text);
  state.cursor = std::clamp(cursor, 0, Length(state.text));
  KeepInField(state, max_len);
  return state;
}

NameEntryState ApplyNameEntryKey(NameEntryState state, std::string_view key, int max_len) {
  if (key.size() == 2 && key[0] == '\0') {
    ApplyExtended(state, static_cast<unsigned char>(key[1]));
  } else if (key.size() == 1) {
    ApplyCharacter(state, key[0], key, max_len);
  }
  if (state.cursor < 0) state.cursor = 0;
  if (Length(state.text) < state.cursor) state.text.resize(state.cursor, ' ');
  KeepInField(state, max_len);
  return state;
}

std::string NameFieldText(const NameEntryState& state, int max_len) {
  std::string shown = state.text + std::string(max_len, '_');
  shown.resize(max_len);
  return shown;
}

}  // namespace zelvoria
