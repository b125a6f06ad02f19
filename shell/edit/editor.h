// One run of the editor on one text at a time: its loop of keys and clicks,
// and the commands of its menus. editor.cpp holds the loop and the keys,
// editor_files.cpp the file commands, editor_search.cpp Find and Change,
// editor_menus.cpp the menus and the list of keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/edit/edit_buffer.h"
#include "shell/edit/edit_menu.h"
#include "shell/edit/edit_name.h"
#include "shell/edit/editor_screen.h"
#include "shell/edit/lone_alt.h"
#include "toolkit/mouse_services.h"

namespace zelvoria {

class Machine;

class Editor {
 public:
  // The text `buffer` of the file `name`; `message` shows first.
  Editor(Machine& machine, std::string name, EditBuffer buffer, std::string message);

  // Until the user leaves.
  void run();

 private:
  // The loop's parts (editor.cpp).
  void askForTheWheel();
  void show();
  bool shifted() const;
  // Alt pressed and released on its own, watched from now on (lone_alt.h).
  void watchAlt(LoneAlt& alt);
  bool altAlone(LoneAlt& alt, int buttons);
  bool click(int row, int column);
  bool key(const std::string& key);
  void extended(char scan);
  void command_(EditCommand command);
  char ask(const std::string& question, std::string_view answers);
  void copy();
  void paste();
  void full() { message_ = " The file is as large as the editor takes (65535 bytes)."; }

  // File commands (editor_files.cpp).
  bool save() { return saveAs(screen_.name()); }
  bool saveAs(const std::string& name);
  bool mayLeaveText();
  // A file name asked for until one is accepted (Esc: nothing); kNew also
  // refuses a file that is there.
  enum class NameRule : uint8_t { kAny, kNew };
  std::optional<EditName> askName(std::string_view title, std::string initial, NameRule rule);
  void newFile();
  void open();
  void saveAsAsked();

  // Find and Change (editor_search.cpp).
  void findNext();
  void findAsked();
  void change();

  // The menus (editor_menus.cpp).
  std::optional<EditCommand> runMenu(std::size_t menu, bool by_mouse);
  void showKeys();

  Machine& machine_;
  MouseServices mouse_;
  EditBuffer buffer_;
  EditorScreen screen_;
  std::string message_;
  std::string find_;
  std::string change_to_;
  bool leaving_ = false;
};

// A text cell is 8 x 14 pixels of the 640 x 350 screen.
inline constexpr int kEditCellWidth = 8;
inline constexpr int kEditCellHeight = 14;

}  // namespace zelvoria
