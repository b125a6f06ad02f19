// The small text tools every command of the interpreter shares: case,
// blanks, DOS's parameter separators, the parts of a path and DOS's words
// for an error number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvoria::command_text {

std::string upper(std::string_view text);
bool sameText(std::string_view a, std::string_view b);  // without regard to case
bool isBlank(char c);
// DOS separates parameters by blanks, commas, semicolons and equals signs.
bool isSeparator(char c);
std::string_view trimLeft(std::string_view text);
std::string_view trimRight(std::string_view text);
std::string_view trim(std::string_view text);
// The parameters of a command: runs of separators split them; a "/"
// starts a switch of its own ("DIR/W" gives "/W").
std::vector<std::string> parameters(std::string_view text);
// The switches ("/W", upper case) taken out of `params`.
std::vector<std::string> takeSwitches(std::vector<std::string>& params);

// The command word and what follows it. "CD\", "CD..", "ECHO." and
// "ECHO/" split after the command name as DOS splits them.
struct CommandWord {
  std::string word;       // upper case
  std::string typed;      // as typed
  std::string_view rest;  // everything after the word, separator included
};
CommandWord splitCommand(std::string_view line);

bool isDriveWord(std::string_view word);
// Folder part of a DOS name up to and including its last "\", "/" or ":".
std::string_view folderPart(std::string_view name);
std::string_view lastPart(std::string_view name);
// A folder and a name joined with one backslash between.
std::string joinPath(std::string_view folder, std::string_view name);

bool isDiskError(int code);
// DOS's words for an error number met while working on `name`.
std::string messageFor(int code, std::string_view name);

}  // namespace zelvoria::command_text
