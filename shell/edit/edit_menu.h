// The editor's menu bar: File, Edit, Search and Help, their items with the
// letter that picks each and the key that does the same while editing, and
// how a menu is drawn and hit by the mouse.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "shell/edit/text_cells.h"

namespace zelvoria {

enum class EditCommand : uint8_t {
  kNew,
  kOpen,
  kSave,
  kSaveAs,
  kExit,
  kUndo,
  kRedo,
  kCut,
  kCopy,
  kPaste,
  kClear,
  kFind,
  kRepeatFind,
  kChange,
  kKeys,
};

struct EditMenuItem {
  std::string_view label;  // the picking letter is the first capital
  char letter;             // upper case
  std::string_view keys;   // the key while editing, shown at the right
  EditCommand command;
};

struct EditMenu {
  std::string_view title;
  char letter;       // Alt and this letter opens it
  uint8_t alt_scan;  // the scan code Alt and the letter give
  int column;        // where the title starts on the bar
  std::span<const EditMenuItem> items;
};

std::span<const EditMenu> EditMenus();

inline constexpr uint8_t kMenuBarAttribute = 0x70;     // black on light grey
inline constexpr uint8_t kMenuLetterAttribute = 0x7F;  // white on light grey
inline constexpr uint8_t kMenuChosenAttribute = 0x07;  // light grey on black

// The bar on row 0: titles with their letters lit; `open` is drawn chosen.
void DrawMenuBar(TextCells& cells, std::optional<std::size_t> open);
// The items of menu `menu` in a box under its title; `item` is chosen.
void DrawMenu(TextCells& cells, std::size_t menu, std::size_t item);
// The menu whose title covers `column` on the bar.
std::optional<std::size_t> MenuAtColumn(int column);
// The item of the open menu `menu` at a screen cell.
std::optional<std::size_t> MenuItemAt(std::size_t menu, int row, int column);

}  // namespace zelvoria
