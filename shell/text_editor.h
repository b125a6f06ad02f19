// EDIT, the machine's own text editor, in the 80 x 25 text mode: started by
// the command interpreter with a file name ("EDIT C:\AUTOEXEC.BA1").
//
// A menu bar (F10, Alt alone, Alt+F/E/S/H or a click) gives New, Open, Save,
// Save As, Exit, Undo, Redo, Cut, Copy, Paste, Clear, Find, Repeat Last Find,
// Change and the list of keys. The keys: arrows, Home, End, PgUp, PgDn move,
// with Shift they select, with Ctrl by word and to the top and end; Ins
// switches between insert and overwrite; Shift+Del, Ctrl+Ins, Shift+Ins cut,
// copy and paste through the machine's clipboard; Ctrl+Y deletes the line,
// Ctrl+Z (or Alt+Backspace) undoes, Ctrl+R redoes; F2 or Ctrl+S saves, F3 finds
// again; Esc leaves, asking first whether to save changes. A click places the
// cursor and a drag selects. The file's bytes and line ends are kept as they
// are except where edited; a save replaces the file in one step.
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
