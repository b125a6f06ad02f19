// A start-up failure shown in a message box as well, for the user who
// started the suite from the desktop's menu and sees no terminal.
#pragma once

#include <string>

namespace zelvoria {

// Shows `text` in an error box titled `title` and waits for the user to
// close it. Shows nothing where no window can be had (no display, or one of
// SDL's unseen drivers was asked for, as the tests do); false then.
bool ShowFailureBox(const std::string& title, const std::string& text);

}  // namespace zelvoria
