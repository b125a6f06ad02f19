#include "shell/text_editor.h"

#include <array>
#include <cctype>
#include <string>

#include "platform/clipboard.h"
#include "platform/command/text_console.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse_driver.h"
#include "platform/machine.h"
#include "shell/edit/edit_buffer.h"
#include "shell/edit/edit_file.h"
#include "shell/edit/edit_file_list.h"
#include "shell/edit/edit_keys.h"
#include "shell/edit/edit_menu.h"
#include "shell/edit/edit_name.h"
#include "shell/edit/edit_prompt.h"
#include "shell/edit/editor_screen.h"
#include "shell/video_mode.h"
#include "toolkit/mouse_services.h"

namespace zelvoria {

namespace {

using namespace edit_keys;

// A text cell is 8 x 14 pixels of the 640 x 350 screen.
constexpr int kCellWidth = 8, kCellHeight = 14;
constexpr int kWheelLines = 3;  // text lines one step of the wheel scrolls

constexpr std::array<std::string_view, 14> kKeyLines = {
    "Arrows, Home, End, PgUp, PgDn   move; with Shift they select",
    "Ctrl+Left, Ctrl+Right           a word back, a word on",
    "Ctrl+Home, Ctrl+End             the top, the end of the file",
    "Ins                             insert or overwrite",
    "Shift+Del, Ctrl+Ins, Shift+Ins  cut, copy, paste (also Ctrl+X, C, V)",
    "Del                             clear the selection or the character",
    "Ctrl+Y                          delete the line",
    "Ctrl+Z or Alt+Backspace, Ctrl+R undo, redo",
    "F2 or Ctrl+S                    save",
    "F3                              find the same text again",
    "F10, Alt+F, E, S, H or a click  the menus",
    "Mouse                           click places the cursor, drag selects, wheel scrolls",
    "Esc                             leave (asks to save changes)",
    "",
};

std::string FirstWord(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  const std::size_t end = text.find(' ', start);
  std::string word(text.substr(start, end == std::string_view::npos ? end : end - start));
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// How often `needle` stands in `buffer`, letters of either case matching.
std::size_t CountOf(const EditBuffer& buffer, std::string needle) {
  for (char& c : needle) c = Upper(c);
  std::size_t count = 0;
  for (const EditLine& line : buffer.lines()) {
    std::string text = line.text;
    for (char& c : text) c = Upper(c);
    for (std::size_t at = text.find(needle); at != std::string::npos;
         at = text.find(needle, at + needle.size())) {
      ++count;
    }
  }
  return count;
}

class Editor {
 public:
  Editor(Machine& machine, std::string name, EditBuffer buffer, std::string message)
      : machine_(machine),
        mouse_(machine),
        buffer_(std::move(buffer)),
        screen_(machine.display(), std::move(name)),
        message_(std::move(message)) {}

  void run() {
    const bool mouse = mouse_.MouseInit() > 0;
    if (mouse) askForTheWheel();
    int buttons = 0;
    bool dragging = false;
    bool dirty = true;
    for (;;) {
      if (dirty) show();
      dirty = false;
      const std::string pressed = machine_.inkey();
      if (!pressed.empty()) {
        if (!key(pressed)) break;
        dirty = true;
        continue;
      }
      if (!mouse) continue;
      int now = 0, x = 0, y = 0;
      mouse_.MouseRead(now, x, y);
      const int row = y / kCellHeight, column = x / kCellWidth;
      // The wheel's steps since the last read come in the high byte.
      if (const auto wheel = static_cast<int8_t>(now >> 8); wheel != 0) {
        screen_.scroll(buffer_, kWheelLines * wheel);
        dirty = true;
      }
      if ((now & 1) != 0 && (buttons & 1) == 0) {
        dragging = click(row, column);
        if (leaving_) break;
        dirty = true;
      } else if ((now & 1) != 0 && dragging) {
        const EditPlace place = screen_.placeAt(buffer_, row, column);
        if (place != buffer_.place()) {
          buffer_.moveTo(place, true);
          dirty = true;
        }
      } else if ((now & 1) == 0) {
        dragging = false;
      }
      buttons = now;
    }
    mouse_.MouseHide();
  }

 private:
  // Function 17 of the driver: from now on its reads give the wheel too.
  void askForTheWheel() {
    Registers regs;
    regs.ax = 17;
    machine_.interrupt(MouseDriver::kInterrupt, regs);
  }

  void show() {
    mouse_.MouseHide();
    screen_.draw(buffer_, message_);
    const int cursor_row =
        EditorScreen::kFirstTextRow + static_cast<int>(buffer_.line() - screen_.topLine());
    machine_.console().setCursor(buffer_.column() - screen_.leftColumn(), cursor_row);
    mouse_.MouseShow();
  }

  bool shifted() const {
    return (machine_.keyboardFlags() & (Keyboard::kLeftShiftFlag | Keyboard::kRightShiftFlag)) != 0;
  }

  // A press of the left button: on the bar it opens a menu, in the text it
  // places the cursor (Shift keeps the selection going). True when the
  // press may go on as a drag.
  bool click(int row, int column) {
    message_.clear();
    if (row == EditorScreen::kStatusRow) {
      if (const auto menu = MenuAtColumn(column)) {
        if (const auto command = runMenu(*menu, true)) command_(*command);
      }
      return false;
    }
    if (row < EditorScreen::kFirstTextRow || row >= EditorScreen::kHelpRow) return false;
    buffer_.moveTo(screen_.placeAt(buffer_, row, column), shifted());
    return true;
  }

  bool save() { return saveAs(screen_.name()); }

  bool saveAs(const std::string& name) {
    const int error = SaveEditFile(machine_.dos(), name, buffer_.bytes());
    if (error != 0) {
      message_ = " Not saved: " + EditFileError(error) + ". The old file is unchanged.";
      return false;
    }
    buffer_.markSaved();
    screen_.rename(name);
    message_ = " Saved " + std::to_string(buffer_.size()) + " bytes.";
    return true;
  }

  // A question on the help line answered by one of `answers` (upper case)
  // or Esc, which gives 0.
  char ask(const std::string& question, std::string_view answers) {
    for (;;) {
      screen_.draw(buffer_, question);
      const std::string key = machine_.waitKey();
      if (key.size() != 1) continue;
      const char c = Upper(key[0]);
      if (c == kEsc) return 0;
      if (answers.find(c) != std::string_view::npos) return c;
    }
  }

  // Before the text is left: true when it may go (saved, or changes given up).
  bool mayLeaveText() {
    if (!buffer_.modified()) return true;
    const char answer = ask(
        " Save changes to " + screen_.name() + "?  Y Save   N Discard   Esc Go on editing", "YN");
    if (answer == 'Y') return save();
    return answer == 'N';
  }

  // Asks for a file name until one is accepted or Esc.
  std::optional<EditName> askName(std::string_view title, std::string initial, bool must_exist) {
    std::string refusal;
    for (;;) {
      screen_.draw(buffer_, "");
      const auto typed = AskLine(machine_, title, "File name:", initial, refusal);
      if (!typed) return std::nullopt;
      EditName name = CheckEditName(machine_.dos(), *typed, must_exist);
      if (name.refusal.empty()) return name;
      refusal = name.refusal;
      initial = *typed;
    }
  }

  void newFile() {
    if (!mayLeaveText()) return;
    std::string refusal;
    std::string initial;
    for (;;) {
      screen_.draw(buffer_, "");
      const auto typed = AskLine(machine_, "New", "File name:", initial, refusal);
      if (!typed) return;
      EditName name = CheckEditName(machine_.dos(), *typed, false);
      if (name.refusal.empty() && name.exists) name.refusal = name.full + " is there: use Open.";
      if (name.refusal.empty()) {
        buffer_ = EditBuffer();
        screen_.rename(name.full);
        message_ = " New file.";
        return;
      }
      refusal = name.refusal;
      initial = *typed;
    }
  }

  void open() {
    if (!mayLeaveText()) return;
    std::string refusal;
    std::string initial;
    for (;;) {
      screen_.draw(buffer_, "");
      const auto typed =
          AskLine(machine_, "Open", "File name, or a pattern to list (*.*):", initial, refusal);
      if (!typed) return;
      initial = *typed;
      std::string wanted = *typed;
      if (const auto listing = ListingOf(machine_.dos(), *typed)) {
        const std::vector<ListedName> names =
            ListFolder(machine_.dos(), listing->folder, listing->pattern);
        screen_.draw(buffer_, "");
        const auto chosen = ChooseListed(machine_, listing->folder + listing->pattern, names);
        refusal.clear();
        if (!chosen) continue;
        const ListedName& entry = names[*chosen];
        if (entry.folder) {
          initial = listing->folder + entry.name + "\\" + listing->pattern;
          continue;
        }
        wanted = listing->folder + entry.name;
      }
      const EditName name = CheckEditName(machine_.dos(), wanted, true);
      refusal = name.refusal;
      if (!refusal.empty()) continue;
      const LoadedFile file = LoadEditFile(machine_.dos(), name.full, EditBuffer::kMaxBytes);
      if (file.too_large) {
        refusal = "Too large to edit: " + std::to_string(file.size) + " bytes, at most " +
                  std::to_string(EditBuffer::kMaxBytes) + ".";
      } else if (file.error != 0) {
        refusal = "Cannot open it: " + EditFileError(file.error) + ".";
      } else {
        buffer_ = EditBuffer(file.bytes);
        screen_.rename(name.full);
        message_.clear();
        return;
      }
    }
  }

  void saveAsAsked() {
    const auto name = askName("Save As", screen_.name(), false);
    if (!name) return;
    if (name->exists && name->full != screen_.name() &&
        ask(" " + name->full + " is there. Replace it?  Y Replace   N Keep it", "YN") != 'Y') {
      message_ = " Not saved.";
      return;
    }
    saveAs(name->full);
  }

  void copy() {
    if (buffer_.hasSelection()) machine_.clipboard().put(buffer_.selectedText());
  }

  void paste() {
    const std::string text = machine_.clipboard().get();
    if (!text.empty() && !buffer_.insertText(text)) full();
  }

  void findNext() {
    if (find_.empty()) return findAsked();
    if (!buffer_.find(find_)) message_ = " \"" + find_ + "\" is not in the file.";
  }

  void findAsked() {
    screen_.draw(buffer_, "");
    const auto typed = AskLine(machine_, "Find", "Find what:", find_, "");
    if (!typed || typed->empty()) return;
    find_ = *typed;
    findNext();
  }

  void change() {
    screen_.draw(buffer_, "");
    const auto wanted = AskLine(machine_, "Change", "Find what:", find_, "");
    if (!wanted || wanted->empty()) return;
    find_ = *wanted;
    const auto replacement = AskLine(machine_, "Change", "Change to:", change_to_, "");
    if (!replacement) return;
    change_to_ = *replacement;
    // At most as many as stand there now, so a replacement that holds the
    // text found cannot go round for ever.
    std::size_t left = CountOf(buffer_, find_);
    if (left == 0) {
      message_ = " \"" + find_ + "\" is not in the file.";
      return;
    }
    std::size_t changed = 0;
    bool all = false;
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
        full();
        return;
      }
      ++changed;
    }
    message_ = " Changed " + std::to_string(changed) + ".";
  }

  void command_(EditCommand command) {
    switch (command) {
      case EditCommand::kNew:
        return newFile();
      case EditCommand::kOpen:
        return open();
      case EditCommand::kSave:
        save();
        return;
      case EditCommand::kSaveAs:
        return saveAsAsked();
      case EditCommand::kExit:
        leaving_ = mayLeaveText();
        return;
      case EditCommand::kUndo:
        buffer_.undo();
        return;
      case EditCommand::kRedo:
        buffer_.redo();
        return;
      case EditCommand::kCut:
        copy();
        buffer_.eraseSelection();
        return;
      case EditCommand::kCopy:
        return copy();
      case EditCommand::kPaste:
        return paste();
      case EditCommand::kClear:
        buffer_.eraseSelection();
        return;
      case EditCommand::kFind:
        return findAsked();
      case EditCommand::kRepeatFind:
        return findNext();
      case EditCommand::kChange:
        return change();
      case EditCommand::kKeys:
        screen_.draw(buffer_, "");
        ShowLines(machine_, "Keys", kKeyLines);
        return;
    }
  }

  // The menus, from `menu` open; gives the command chosen.
  std::optional<EditCommand> runMenu(std::size_t menu, bool by_mouse) {
    const auto menus = EditMenus();
    std::size_t item = 0;
    int buttons = by_mouse ? 1 : 0;
    for (;;) {
      mouse_.MouseHide();
      screen_.draw(buffer_, " Up, Down choose   Enter or the letter picks   Esc Back");
      DrawMenuBar(screen_.cells(), menu);
      DrawMenu(screen_.cells(), menu, item);
      machine_.console().setCursor(0, TextCells::kRows);
      mouse_.MouseShow();
      const auto& items = menus[menu].items;
      for (bool redraw = false; !redraw;) {
        const std::string key = machine_.inkey();
        if (key.size() == 2 && key[0] == '\0') {
          const char scan = key[1];
          if (scan == kF10) return std::nullopt;
          if (scan == kLeft) menu = (menu + menus.size() - 1) % menus.size(), item = 0;
          if (scan == kRight) menu = (menu + 1) % menus.size(), item = 0;
          if (scan == kUp) item = (item + items.size() - 1) % items.size();
          if (scan == kDown) item = (item + 1) % items.size();
          for (std::size_t m = 0; m < menus.size(); ++m) {
            if (static_cast<uint8_t>(scan) == menus[m].alt_scan) menu = m, item = 0;
          }
          redraw = true;
        } else if (key.size() == 1) {
          if (key[0] == kEsc) return std::nullopt;
          if (key[0] == kEnter) return items[item].command;
          for (const EditMenuItem& choice : items) {
            if (choice.letter == Upper(key[0])) return choice.command;
          }
        }
        int now = 0, x = 0, y = 0;
        mouse_.MouseRead(now, x, y);
        const bool press = (now & 1) != 0 && (buttons & 1) == 0;
        buttons = now;
        if (!press) continue;
        const int row = y / kCellHeight, column = x / kCellWidth;
        if (const auto hit = MenuItemAt(menu, row, column)) return items[*hit].command;
        const auto other = row == EditorScreen::kStatusRow ? MenuAtColumn(column) : std::nullopt;
        if (!other || *other == menu) return std::nullopt;
        menu = *other;
        item = 0;
        redraw = true;
      }
    }
  }

  void full() { message_ = " The file is as large as the editor takes (65535 bytes)."; }

  void extended(char scan) {
    const bool shift = shifted();
    switch (scan) {
      case kUp:
        return buffer_.up(1, shift);
      case kDown:
        return buffer_.down(1, shift);
      case kLeft:
        return buffer_.left(shift);
      case kRight:
        return buffer_.right(shift);
      case kHome:
        return buffer_.home(shift);
      case kEnd:
        return buffer_.end(shift);
      case kPageUp:
        return buffer_.up(EditorScreen::kTextRows, shift);
      case kPageDown:
        return buffer_.down(EditorScreen::kTextRows, shift);
      case kCtrlLeft:
        return buffer_.wordLeft(shift);
      case kCtrlRight:
        return buffer_.wordRight(shift);
      case kCtrlHome:
        return buffer_.top(shift);
      case kCtrlEnd:
        return buffer_.bottom(shift);
      case kInsert:
        if (shift) return paste();
        return buffer_.toggleInsert();
      case kDelete:
        if (shift) return command_(EditCommand::kCut);
        buffer_.erase();
        return;
      case kCtrlInsert:
        return copy();
      case kAltBackspace:
        buffer_.undo();
        return;
      case kF1:
        return command_(EditCommand::kKeys);
      case kF2:
        save();
        return;
      case kF3:
        return findNext();
      case kF10:
        if (const auto command = runMenu(0, false)) command_(*command);
        return;
      default:
        for (std::size_t m = 0; m < EditMenus().size(); ++m) {
          if (static_cast<uint8_t>(scan) != EditMenus()[m].alt_scan) continue;
          if (const auto command = runMenu(m, false)) command_(*command);
        }
        return;
    }
  }

  // One key; false when the editor is to close.
  bool key(const std::string& key) {
    message_.clear();
    if (key.size() == 2 && key[0] == '\0') {
      extended(key[1]);
      return !leaving_;
    }
    if (key.size() != 1) return true;
    const char c = key[0];
    switch (c) {
      case kEsc:
        return !mayLeaveText();
      case kCtrlS:
        save();
        break;
      case kEnter:
        if (!buffer_.newLine()) full();
        break;
      case kBackspace:
        buffer_.backspace();
        break;
      case kCtrlY:
        buffer_.deleteLine();
        break;
      case kCtrlZ:
        buffer_.undo();
        break;
      case kCtrlR:
        buffer_.redo();
        break;
      case kCtrlX:
        command_(EditCommand::kCut);
        break;
      case kCtrlC:
        copy();
        break;
      case kCtrlV:
        paste();
        break;
      default:
        if (c == kTab || static_cast<unsigned char>(c) >= 0x20) {
          if (!buffer_.type(c)) full();
        }
        break;
    }
    return !leaving_;
  }

  Machine& machine_;
  MouseServices mouse_;
  EditBuffer buffer_;
  EditorScreen screen_;
  std::string message_;
  std::string find_;
  std::string change_to_;
  bool leaving_ = false;
};

// Shows `message` on the help line and waits for a key.
void Refuse(Machine& machine, const std::string& name, const std::string& message) {
  EditorScreen screen(machine.display(), name);
  screen.draw(EditBuffer(), " " + message + " Press a key.");
  machine.waitKey();
}

}  // namespace

int RunEditor(Machine& machine, std::string_view arguments) {
  SetVideoMode(machine, kTextVideoMode);
  const std::string name = FirstWord(arguments);
  int status = 1;
  if (name.empty()) {
    Refuse(machine, name, "Name the file to edit: EDIT FILENAME.");
  } else if (const LoadedFile file = LoadEditFile(machine.dos(), name, EditBuffer::kMaxBytes);
             file.too_large) {
    Refuse(machine, name,
           name + " is too large to edit (" + std::to_string(file.size) + " bytes, at most " +
               std::to_string(EditBuffer::kMaxBytes) + ").");
  } else if (file.error != 0 && file.error != dos_error::kFileNotFound) {
    Refuse(machine, name, "Cannot open " + name + ": " + EditFileError(file.error) + ".");
  } else {
    Editor editor(machine, name, EditBuffer(file.bytes), file.error != 0 ? " New file." : "");
    editor.run();
    status = 0;
  }
  SetVideoMode(machine, kTextVideoMode);
  return status;
}

}  // namespace zelvoria
