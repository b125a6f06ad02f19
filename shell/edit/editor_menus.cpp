/*
 * Runs the open menu bar as a loop of its own and shows the list of keys. The outer loop draws the
 * bar and the open menu, and the inner one polls keyboard and mouse until something calls for a
 * redraw or ends the menu. The chosen command is handed back to the caller, not carried out here,
 * and an empty result means the menu was closed without a choice.
 */
#include "shell/edit/editor.h"

#include <array>

#include "platform/command/text_console.h"
#include "platform/machine.h"
#include "shell/edit/edit_keys.h"
#include "shell/edit/edit_prompt.h"
#include "shell/edit/edit_text.h"
#include "shell/edit/text_cells.h"

namespace zelvoria {

using namespace edit_keys;

namespace {

// The array size is fixed: a line added without raising it does not compile, and too few lines
// leave empty ones at the end.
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
    "F10, Alt alone, Alt+F/E/S/H     the menus, also a click; Alt closes",
    "Mouse                           click places the cursor, drag selects, wheel scrolls",
    "Esc                             leave (asks to save changes)",
    "",
};

}  // namespace

// The menus, from `menu` open; gives the command chosen.
std::optional<EditCommand> Editor::runMenu(std::size_t menu, bool by_mouse) {
  const auto menus = EditMenus();
  std::size_t item = 0;
  // A menu opened by a click starts with the left button counted as down, so that same press is
  // not taken for a new one.
  int buttons = by_mouse ? 1 : 0;
  LoneAlt alt;
  watchAlt(alt);
  for (;;) {
    // The pointer is hidden while cells are rewritten and shown again once the picture is
    // complete.
    mouse_.MouseHide();
    screen_.draw(buffer_, " Up, Down choose   Enter or the letter picks   Esc Back");
    DrawMenuBar(screen_.cells(), menu);
    DrawMenu(screen_.cells(), menu, item);
    machine_.console().setCursor(0, TextCells::kRows);
    mouse_.MouseShow();
    // This refers to the open menu's items, so any change of `menu` must set `redraw` to come back
    // here and fetch the new ones.
    const auto& items = menus[menu].items;
    for (bool redraw = false; !redraw;) {
      const std::string key = machine_.inkey();
      // Keys without a character arrive as two bytes, a zero and then the scan code.
      if (key.size() == 2 && key[0] == '\0') {
        const char scan = key[1];
        if (scan == kF10) return std::nullopt;
        // Adding the size before taking one off keeps the unsigned index from going below zero:
        // with four menus, 0 goes to 3.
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
          if (choice.letter == UpperByte(key[0])) return choice.command;
        }
      }
      int now = 0, x = 0, y = 0;
      mouse_.MouseRead(now, x, y);
      if (altAlone(alt, now)) return std::nullopt;  // a second lone Alt closes the bar
      // Only the change from up to down counts, so a held button acts once.
      const bool press = (now & 1) != 0 && (buttons & 1) == 0;
      buttons = now;
      if (!press) continue;
      const int row = y / kEditCellHeight, column = x / kEditCellWidth;
      if (const auto hit = MenuItemAt(menu, row, column)) return items[*hit].command;
      const auto other = row == EditorScreen::kStatusRow ? MenuAtColumn(column) : std::nullopt;
      // A click on the open menu's own title, or away from the titles and items, closes the menu.
      if (!other || *other == menu) return std::nullopt;
      menu = *other;
      item = 0;
      redraw = true;
    }
  }
}

void Editor::showKeys() {
  screen_.draw(buffer_, "");
  ShowLines(machine_, "Keys", kKeyLines);
}

}  // namespace zelvoria
