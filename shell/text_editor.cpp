/*
 * Runs the full-screen editor for one command line and returns its exit status. The first word
 * names the file, and the load result decides between a refusal, which waits for a key and gives
 * 1, and an editing session, which gives 0. Text mode is set before and after, so the caller gets
 * a text screen back either way.
 */
#include "shell/text_editor.h"

#include <string>

#include "platform/dos/dos_error.h"
#include "platform/machine.h"
#include "shell/edit/edit_buffer.h"
#include "shell/edit/edit_file.h"
#include "shell/edit/edit_text.h"
#include "shell/edit/editor.h"
#include "shell/edit/editor_screen.h"
#include "shell/video_mode.h"

namespace zelvoria {

namespace {

std::string FirstWord(std::string_view text) {
  // Blanks separate words and later words are ignored: "  notes.txt b" gives "NOTES.TXT".
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  const std::size_t end = text.find(' ', start);
  return UpperText(text.substr(start, end == std::string_view::npos ? end : end - start));
}

// Shows `message` on the help line and waits for a key.
void Refuse(Machine& machine, const std::string& name, const std::string& message) {
  EditorScreen screen(machine.display(), name);
  screen.draw(EditBuffer(), " " + message + " Press a key.");
  machine.waitKey();
}

}  // namespace

int RunEditor(Machine& machine, std::string_view arguments) {
  SetVideoMode(machine, kTextVideoMode);
  const std::string name = FirstWord(arguments);
  int status = 1;
  if (name.empty()) {
    Refuse(machine, name, "Name the file to edit: EDIT FILENAME.");
  } else if (const LoadedFile file = LoadEditFile(machine.dos(), name, EditBuffer::kMaxBytes);
             file.too_large) {
    Refuse(machine, name,
           name + " is too large to edit (" + std::to_string(file.size) + " bytes, at most " +
               std::to_string(EditBuffer::kMaxBytes) + ").");
  } else if (file.error != 0 && file.error != dos_error::kFileNotFound) {
    Refuse(machine, name, "Cannot open " + name + ": " + EditFileError(file.error) + ".");
  } else {
    // A missing file is no failure: the editor opens under that name with the message " New
    // file.".
    Editor editor(machine, name, EditBuffer(file.bytes), file.error != 0 ? " New file." : "");
    editor.run();
    status = 0;
  }
  SetVideoMode(machine, kTextVideoMode);
  return status;
}

}  // namespace zelvoria
