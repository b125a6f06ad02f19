// EDIT, the machine's own text editor, in the 80 x 25 text mode: started by
// the command interpreter with a file name ("EDIT C:\AUTOEXEC.BA1").
//
// Keys: arrows, Home, End, PgUp, PgDn move; Ins switches between insert and
// overwrite; Del, Backspace, Enter and Tab edit; any other character is
// typed as its code page 437 byte; F2 or Ctrl+S saves; Esc leaves, asking
// first whether to save changes. The file's bytes and line ends are kept as
// they are except where edited.
#pragma once

#include <string_view>

namespace zelvoria {

class Machine;

inline constexpr std::string_view kEditorName = "EDIT";

// Runs the editor on the file named first in `arguments`. Gives 0 when the
// user left it, 1 when the file could not be opened (or is too large), after
// a message and a key.
int RunEditor(Machine& machine, std::string_view arguments);

}  // namespace zelvoria
