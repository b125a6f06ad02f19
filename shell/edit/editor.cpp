/*
 * Polls keys, Alt and the mouse in one loop, turns each into a change of the buffer or a menu
 * command, and redraws only after something changed. Keys go through key and extended, presses
 * through click, and a command chosen in a menu through command_. There are two ways out: key
 * returns false, or a command sets leaving_, which has to be tested after every call that may run
 * one. message_ is cleared at the start of a key or a click, so what that action reports stays on
 * the screen until the next.
 */
#include "shell/edit/editor.h"

#include "platform/clipboard.h"
#include "platform/command/text_console.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse_driver.h"
#include "platform/machine.h"
#include "platform/registers.h"
#include "shell/edit/edit_keys.h"
#include "shell/edit/edit_text.h"

namespace zelvoria {

using namespace edit_keys;

namespace {

constexpr int kWheelLines = 3;  // text lines one step of the wheel scrolls

}  // namespace

// The first message needs no call of its own: run starts with a redraw, which shows it.
Editor::Editor(Machine& machine, std::string name, EditBuffer buffer, std::string message)
    : machine_(machine),
      mouse_(machine),
      buffer_(std::move(buffer)),
      screen_(machine.display(), std::move(name)),
      message_(std::move(message)) {}

void Editor::run() {
  const bool mouse = mouse_.MouseInit() > 0;
  if (mouse) askForTheWheel();
  // The buttons as last read; comparing them with the new state tells a fresh press from a held
  // button.
  int buttons = 0;
  bool dragging = false;
  bool dirty = true;
  LoneAlt alt;
  watchAlt(alt);
  for (;;) {
    if (dirty) show();
    dirty = false;
    // This returns at once when no key waits, so the mouse can be followed too. Waiting keys go
    // first, because the `continue` below skips the mouse until there are none.
    const std::string pressed = machine_.inkey();
    if (!pressed.empty()) {
      if (!key(pressed)) break;
      dirty = true;
      watchAlt(alt);  // the key may have run a menu or a dialog
      continue;
    }
    int now = 0, x = 0, y = 0;
    if (mouse) mouse_.MouseRead(now, x, y);
    // Without a mouse `now` stays 0, so Alt alone still works.
    if (altAlone(alt, now)) {
      if (const auto command = runMenu(0, false)) command_(*command);
      // Exit in the menu only sets the flag; without this test the loop would go on.
      if (leaving_) break;
      dirty = true;
      watchAlt(alt);
      continue;
    }
    if (!mouse) continue;
    // The mouse is read in pixels: x 85 and y 100 are column 85 / 8 = 10 and row 100 / 14 = 7.
    const int row = y / kEditCellHeight, column = x / kEditCellWidth;
    // The wheel's steps since the last read come in the high byte.
    if (const auto wheel = static_cast<int8_t>(now >> 8); wheel != 0) {
      // The byte is signed, so 0xFF is one step back and scrolls by 3 * -1 = -3 lines.
      screen_.scroll(buffer_, kWheelLines * wheel);
      dirty = true;
    }
    // Only the change from up to down is a press, so holding the button does not click again and
    // again.
    if ((now & 1) != 0 && (buttons & 1) == 0) {
      dragging = click(row, column);
      if (leaving_) break;
      dirty = true;
      watchAlt(alt);
    } else if ((now & 1) != 0 && dragging) {
      const EditPlace place = screen_.placeAt(buffer_, row, column);
      // The loop comes by here many times while the button is held; comparing places avoids a
      // redraw when the pointer has not reached another one.
      if (place != buffer_.place()) {
        buffer_.moveTo(place, true);
        dirty = true;
      }
    } else if ((now & 1) == 0) {
      dragging = false;
    }
    buttons = now;
  }
  // Every way out of the loop ends here, so the pointer is not left on the screen.
  mouse_.MouseHide();
}

// Function 17 of the driver: from now on its reads give the wheel too.
void Editor::askForTheWheel() {
  Registers regs;
  regs.ax = 17;
  machine_.interrupt(MouseDriver::kInterrupt, regs);
}

void Editor::show() {
  // The driver keeps what lies under its pointer and puts it back when the pointer moves. Drawing
  // with the pointer shown would let it put back old cells, so it is hidden for the drawing.
  mouse_.MouseHide();
  screen_.draw(buffer_, message_);
  const int cursor_row =
      EditorScreen::kFirstTextRow + static_cast<int>(buffer_.line() - screen_.topLine());
  machine_.console().setCursor(buffer_.column() - screen_.leftColumn(), cursor_row);
  mouse_.MouseShow();
}

void Editor::watchAlt(LoneAlt& alt) {
  alt.start(machine_.keyboardFlags(), machine_.keyboard().presses());
}

// Takes the same flags and press count that watchAlt started from, so the two must go on reading
// the same sources.
bool Editor::altAlone(LoneAlt& alt, int buttons) {
  return alt.released(machine_.keyboardFlags(), machine_.keyboard().presses(), buttons);
}

bool Editor::shifted() const {
  return (machine_.keyboardFlags() & (Keyboard::kLeftShiftFlag | Keyboard::kRightShiftFlag)) != 0;
}

// A press of the left button: on the bar it opens a menu, in the text it
// places the cursor (Shift keeps the selection going). True when the
// press may go on as a drag.
bool Editor::click(int row, int column) {
  message_.clear();
  if (row == EditorScreen::kStatusRow) {
    if (const auto menu = MenuAtColumn(column)) {
      if (const auto command = runMenu(*menu, true)) command_(*command);
    }
    // Without a drag, a button still held after the menu closes does not start selecting text.
    return false;
  }
  if (row < EditorScreen::kFirstTextRow || row >= EditorScreen::kHelpRow) return false;
  buffer_.moveTo(screen_.placeAt(buffer_, row, column), shifted());
  return true;
}

// A question on the help line answered by one of `answers` (upper case)
// or Esc, which gives 0.
char Editor::ask(const std::string& question, std::string_view answers) {
  for (;;) {
    screen_.draw(buffer_, question);
    const std::string key = machine_.waitKey();
    // Extended keys come as two characters and are passed over, as is any character not among the
    // answers; the question is then drawn again.
    if (key.size() != 1) continue;
    const char c = UpperByte(key[0]);
    if (c == kEsc) return 0;
    if (answers.find(c) != std::string_view::npos) return c;
  }
}

void Editor::copy() {
  // With nothing selected the clipboard keeps what it had.
  if (buffer_.hasSelection()) machine_.clipboard().put(buffer_.selectedText());
}

void Editor::paste() {
  const std::string text = machine_.clipboard().get();
  // insertText gives false when the text does not fit, and the user is told. An empty clipboard
  // changes nothing and gives no message.
  if (!text.empty() && !buffer_.insertText(text)) full();
}

void Editor::command_(EditCommand command) {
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
      // Exit closes nothing itself: the flag is set only if the text may be left, and run then
      // ends the loop.
      leaving_ = mayLeaveText();
      return;
    case EditCommand::kUndo:
      buffer_.undo();
      return;
    case EditCommand::kRedo:
      buffer_.redo();
      return;
    case EditCommand::kCut:
      // The copy has to come first, since erasing takes away the selection it reads.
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
      return showKeys();
  }
}

void Editor::extended(char scan) {
  // The BIOS gives the arrows the same scan code with and without Shift, so the shift state is
  // asked for separately. With it the movements extend the selection.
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
      // Shift+Del goes the way of the Cut item, so key and menu cannot drift apart.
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
        // Alt with a menu's letter arrives here. Its scan code must differ from the cases above,
        // which would otherwise take it first. A code that fits no menu does nothing.
        if (static_cast<uint8_t>(scan) != EditMenus()[m].alt_scan) continue;
        if (const auto command = runMenu(m, false)) command_(*command);
      }
      return;
  }
}

// One key; false when the editor is to close.
bool Editor::key(const std::string& key) {
  message_.clear();
  if (key.size() == 2 && key[0] == '\0') {
    extended(key[1]);
    return !leaving_;
  }
  if (key.size() != 1) return true;
  const char c = key[0];
  switch (c) {
    case kEsc:
      // Esc answers directly and leaves leaving_ alone: true from mayLeaveText becomes false here,
      // which closes the editor.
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
      // The cast lets characters from 0x80 up be typed where char is signed. Of the control
      // characters left over, only Tab goes into the text.
      if (c == kTab || static_cast<unsigned char>(c) >= 0x20) {
        if (!buffer_.type(c)) full();
      }
      break;
  }
  return !leaving_;
}

}  // namespace zelvoria
