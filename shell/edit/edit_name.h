// File names typed into the editor's Open, Save As and New dialogs, checked
// as DOS names on drive C: before anything is read or written.
#pragma once

#include <string>
#include <string_view>

namespace zelvoria {

class Dos;

struct EditName {
  std::string full;     // "C:\FOLDER\NAME.EXT", upper case, when accepted
  std::string refusal;  // why the name is refused; empty when accepted
  bool exists = false;  // a file of that name is there
};

// `typed` relative to the current folder, or with "C:" and a path. Refused:
// another drive, wildcards, a part that is no 8.3 name (or longer than DOS
// would keep), a device name, a missing folder, a folder; and with
// `must_exist` a file that is not there.
EditName CheckEditName(Dos& dos, std::string_view typed, bool must_exist);

}  // namespace zelvoria
