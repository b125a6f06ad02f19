// The redirections of a command line: "> FILE" and ">> FILE" for its
// output, "< FILE" for its input, "|" to hand its output to a second
// command as input. They are taken out of the line wherever they stand;
// the rest is the command.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvoria {

struct Redirection {
  std::string command;        // the line without its redirections
  std::string output;         // file name, "" for the screen
  bool append = false;        // ">>"
  std::string input;          // file name, "" for the keyboard
  std::string piped_to;       // the rest after "|", "" when there is none
  bool missing_name = false;  // a ">", ">>" or "<" with no name after it
};

Redirection SplitRedirection(std::string_view line);

// True for the device names a redirection may give: NUL and CON (any case,
// with or without a colon or extension).
bool IsNullDevice(std::string_view name);
bool IsConsoleDevice(std::string_view name);

}  // namespace zelvoria
