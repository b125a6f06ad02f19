/*
 * Keeps the menus as constant tables and turns them into screen cells and mouse hits. Drawing and
 * hit tests work from the same figures, a menu's column and its menuWidth, so a change to the
 * layout on one side has to be made on the other. Callers name a menu by its index in kMenus and
 * an item by its index in the menu, which is its screen row less 2.
 */
#include "shell/edit/edit_menu.h"

#include "shell/edit/edit_text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zelvoria {

namespace {

using C = EditCommand;

constexpr std::array kFileItems = {
    EditMenuItem{"New", 'N', "", C::kNew},      EditMenuItem{"Open...", 'O', "", C::kOpen},
    EditMenuItem{"Save", 'S', "F2", C::kSave},  EditMenuItem{"Save As...", 'A', "", C::kSaveAs},
    EditMenuItem{"Exit", 'X', "Esc", C::kExit},
};
constexpr std::array kEditItems = {
    EditMenuItem{"Undo", 'U', "Ctrl+Z", C::kUndo},
    EditMenuItem{"Redo", 'R', "Ctrl+R", C::kRedo},
    EditMenuItem{"Cut", 'T', "Shift+Del", C::kCut},
    EditMenuItem{"Copy", 'C', "Ctrl+Ins", C::kCopy},
    EditMenuItem{"Paste", 'P', "Shift+Ins", C::kPaste},
    EditMenuItem{"Clear", 'E', "Del", C::kClear},
};
constexpr std::array kSearchItems = {
    EditMenuItem{"Find...", 'F', "", C::kFind},
    EditMenuItem{"Repeat Last Find", 'R', "F3", C::kRepeatFind},
    EditMenuItem{"Change...", 'C', "", C::kChange},
};
constexpr std::array kHelpItems = {
    EditMenuItem{"Keys", 'K', "F1", C::kKeys},
};

// A title owns one blank cell on either side, so the next column is this one plus the title's
// length plus 2: File at 2 takes cells 1 to 6 and Edit at 8 starts with cell 7. File has to stay
// first, because the editor opens menu 0 for F10 and for Alt alone.
constexpr std::array kMenus = {
    EditMenu{"File", 'F', 0x21, 2, kFileItems},
    EditMenu{"Edit", 'E', 0x12, 8, kEditItems},
    EditMenu{"Search", 'S', 0x1F, 14, kSearchItems},
    EditMenu{"Help", 'H', 0x23, 22, kHelpItems},
};

// The inner width of a menu's box: its longest label and keys, with room.
int menuWidth(const EditMenu& menu) {
  std::size_t widest = 0;
  for (const EditMenuItem& item : menu.items) {
    // The 3 keeps blanks between label and keys. In Edit, Paste with Shift+Ins is the widest at 5
    // + 9 + 3 = 17, which makes the box 19 wide inside.
    widest = std::max(widest, item.label.size() + (item.keys.empty() ? 0 : item.keys.size() + 3));
  }
  return static_cast<int>(widest) + 2;
}

// Writes `label` with its picking letter lit.
void labelled(TextCells& cells, int row, int column, std::string_view label, char letter,
              uint8_t attribute, uint8_t letter_attribute) {
  bool lit = false;
  for (char c : label) {
    // The first match in either case is lit and no later one, so Exit with X lights its second
    // character. `letter` must be upper case to match.
    const bool here = !lit && UpperByte(c) == letter;
    lit = lit || here;
    cells.put(row, column++, static_cast<uint8_t>(c), here ? letter_attribute : attribute);
  }
}

}  // namespace

std::span<const EditMenu> EditMenus() {
  return kMenus;
}

void DrawMenuBar(TextCells& cells, std::optional<std::size_t> open) {
  for (std::size_t m = 0; m < kMenus.size(); ++m) {
    const EditMenu& menu = kMenus[m];
    // An empty `open` equals no index, so then no title is drawn chosen.
    const uint8_t attribute = open == m ? kMenuChosenAttribute : kMenuBarAttribute;
    cells.put(0, menu.column - 1, ' ', attribute);
    labelled(cells, 0, menu.column, menu.title, menu.letter, attribute,
             open == m ? kMenuChosenAttribute : kMenuLetterAttribute);
    cells.put(0, menu.column + static_cast<int>(menu.title.size()), ' ', attribute);
  }
}

void DrawMenu(TextCells& cells, std::size_t menu_index, std::size_t item_index) {
  const EditMenu& menu = kMenus[menu_index];
  const int width = menuWidth(menu);
  const int left = menu.column - 1;
  // Row 1 is the top border. File's five items fill rows 2 to 6, which puts its bottom border on
  // row 7.
  const int bottom = 2 + static_cast<int>(menu.items.size());
  cells.box(1, left, bottom, left + width + 1, kMenuBarAttribute);
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    const EditMenuItem& item = menu.items[i];
    const int row = 2 + static_cast<int>(i);
    const uint8_t attribute = i == item_index ? kMenuChosenAttribute : kMenuBarAttribute;
    // The row is filled before the label and the keys are written over it, so the chosen colour
    // also shows between them.
    cells.field(row, left + 1, width, "", attribute);
    labelled(cells, row, left + 2, item.label, item.letter, attribute,
             i == item_index ? kMenuChosenAttribute : kMenuLetterAttribute);
    cells.text(row, left + width - static_cast<int>(item.keys.size()), item.keys, attribute);
  }
}

std::optional<std::size_t> MenuAtColumn(int column) {
  for (std::size_t m = 0; m < kMenus.size(); ++m) {
    const int start = kMenus[m].column - 1;
    if (column >= start && column <= start + static_cast<int>(kMenus[m].title.size()) + 1) {
      return m;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> MenuItemAt(std::size_t menu_index, int row, int column) {
  const EditMenu& menu = kMenus[menu_index];
  const int left = menu.column - 1;
  // A row less than 2 wraps to a huge number here, so it is tested first below. The borders count
  // as no item.
  const std::size_t item = static_cast<std::size_t>(row - 2);
  if (row < 2 || item >= menu.items.size()) return std::nullopt;
  if (column <= left || column > left + menuWidth(menu)) return std::nullopt;
  return item;
}

}  // namespace zelvoria
