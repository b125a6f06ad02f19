#include "shell/text_editor.h"

#include <cctype>
#include <string>

#include "platform/command/text_console.h"
#include "platform/machine.h"
#include "platform/video/display.h"
#include "shell/edit_buffer.h"
#include "shell/edit_file.h"
#include "shell/editor_screen.h"
#include "shell/video_mode.h"

namespace zelvoria {

namespace {

// Scan codes of the extended keys the editor takes.
constexpr char kUp = 0x48, kDown = 0x50, kLeft = 0x4B, kRight = 0x4D;
constexpr char kHome = 0x47, kEnd = 0x4F, kPageUp = 0x49, kPageDown = 0x51;
constexpr char kInsert = 0x52, kDelete = 0x53, kF2 = 0x3C;
constexpr char kCtrlS = 0x13, kEsc = 0x1B, kBackspace = 0x08, kEnter = 0x0D, kTab = 0x09;

void SetTextMode(Machine& machine) {
  SetVideoMode(machine, kTextVideoMode);
}

std::string FirstWord(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  const std::size_t end = text.find(' ', start);
  std::string word(text.substr(start, end == std::string_view::npos ? end : end - start));
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

// Shows `message` on the help line and waits for a key.
void Refuse(Machine& machine, EditorScreen& screen, const EditBuffer& empty,
            const std::string& message) {
  screen.draw(empty, " " + message + " Press a key.");
  machine.waitKey();
}

struct Editor {
  Machine& machine;
  std::string name;
  EditBuffer buffer;
  EditorScreen screen;
  std::string message;

  bool save() {
    const int error = SaveEditFile(machine.dos(), name, buffer.bytes());
    if (error != 0) {
      message = " Not saved: " + EditFileError(error) + ". The file on the disk is unchanged.";
      return false;
    }
    buffer.markSaved();
    message = " Saved " + std::to_string(buffer.size()) + " bytes.";
    return true;
  }

  // Esc: true when the editor may close.
  bool leave() {
    if (!buffer.modified()) return true;
    for (;;) {
      screen.draw(buffer, " Save changes to " + name + "?  Y Save   N Discard   Esc Go on editing");
      const std::string key = machine.waitKey();
      if (key.size() != 1) continue;
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
      if (c == 'Y') return save();
      if (c == 'N') return true;
      if (c == kEsc) return false;
    }
  }

  void extended(char scan) {
    switch (scan) {
      case kUp:
        buffer.up();
        break;
      case kDown:
        buffer.down();
        break;
      case kLeft:
        buffer.left();
        break;
      case kRight:
        buffer.right();
        break;
      case kHome:
        buffer.home();
        break;
      case kEnd:
        buffer.end();
        break;
      case kPageUp:
        buffer.up(EditorScreen::kTextRows);
        break;
      case kPageDown:
        buffer.down(EditorScreen::kTextRows);
        break;
      case kInsert:
        buffer.toggleInsert();
        break;
      case kDelete:
        buffer.erase();
        break;
      case kF2:
        save();
        break;
      default:
        break;
    }
  }

  void full() { message = " The file is as large as the editor takes (65535 bytes)."; }

  // One key; false when the editor is to close.
  bool key(const std::string& key) {
    message.clear();
    if (key.size() == 2 && key[0] == '\0') {
      extended(key[1]);
      return true;
    }
    if (key.size() != 1) return true;
    const char c = key[0];
    if (c == kEsc) return !leave();
    if (c == kCtrlS) {
      save();
    } else if (c == kEnter) {
      if (!buffer.newLine()) full();
    } else if (c == kBackspace) {
      buffer.backspace();
    } else if (c == kTab || static_cast<unsigned char>(c) >= 0x20) {
      if (!buffer.type(c)) full();
    }
    return true;
  }
};

}  // namespace

int RunEditor(Machine& machine, std::string_view arguments) {
  SetTextMode(machine);
  const std::string name = FirstWord(arguments);
  EditorScreen screen(machine.display(), name);
  const EditBuffer empty;
  if (name.empty()) {
    Refuse(machine, screen, empty, "Name the file to edit: EDIT FILENAME.");
    SetTextMode(machine);
    return 1;
  }
  LoadedFile file = LoadEditFile(machine.dos(), name, EditBuffer::kMaxBytes);
  if (file.too_large) {
    Refuse(machine, screen, empty,
           name + " is too large to edit (" + std::to_string(file.size) + " bytes, at most " +
               std::to_string(EditBuffer::kMaxBytes) + ").");
    SetTextMode(machine);
    return 1;
  }
  if (file.error != 0 && file.error != 2) {
    Refuse(machine, screen, empty, "Cannot open " + name + ": " + EditFileError(file.error) + ".");
    SetTextMode(machine);
    return 1;
  }
  Editor editor{machine, name, EditBuffer(file.bytes), screen, file.error == 2 ? " New file." : ""};
  for (;;) {
    editor.screen.draw(editor.buffer, editor.message);
    const int cursor_row = EditorScreen::kFirstTextRow +
                           static_cast<int>(editor.buffer.line() - editor.screen.topLine());
    machine.console().setCursor(editor.buffer.column() - editor.screen.leftColumn(), cursor_row);
    if (!editor.key(machine.waitKey())) break;
  }
  SetTextMode(machine);
  return 0;
}

}  // namespace zelvoria
