/*
 * Carries out the editor's new, open, save and save-as work on one buffer, the screen that shows
 * it and a status message. New and Open first pass mayLeaveText, then ask for a name in a loop
 * where a refused name returns as the next starting text together with the reason. The buffer and
 * the shown name are replaced only after a name is accepted and, for Open, the file has been read,
 * so giving up earlier keeps the old text.
 */
#include "shell/edit/editor.h"

#include "platform/machine.h"
#include "shell/edit/edit_file.h"
#include "shell/edit/edit_file_list.h"
#include "shell/edit/edit_prompt.h"

namespace zelvoria {

bool Editor::saveAs(const std::string& name) {
  const int error = SaveEditFile(machine_.dos(), name, buffer_.bytes());
  // On an error neither markSaved nor rename is reached, so a modified buffer still counts as
  // modified and keeps its old name.
  if (error != 0) {
    message_ = " Not saved: " + EditFileError(error) + ". The old file is unchanged.";
    return false;
  }
  buffer_.markSaved();
  screen_.rename(name);
  message_ = " Saved " + std::to_string(buffer_.size()) + " bytes.";
  return true;
}

// Before the text is left: true when it may go (saved, or changes given up).
bool Editor::mayLeaveText() {
  if (!buffer_.modified()) return true;
  const char answer =
      ask(" Save changes to " + screen_.name() + "?  Y Save   N Discard   Esc Go on editing", "YN");
  // A failed save gives false here too, so text whose file could not be written is not dropped.
  if (answer == 'Y') return save();
  return answer == 'N';
}

// Asks for a file name until one is accepted or Esc.
std::optional<EditName> Editor::askName(std::string_view title, std::string initial,
                                        NameRule rule) {
  std::string refusal;
  for (;;) {
    screen_.draw(buffer_, "");
    const auto typed = AskLine(machine_, title, "File name:", initial, refusal);
    if (!typed) return std::nullopt;
    EditName name = CheckEditName(machine_.dos(), *typed, false);
    if (name.refusal.empty() && rule == NameRule::kNew && name.exists) {
      name.refusal = name.full + " is there: use Open.";
    }
    if (name.refusal.empty()) return name;
    refusal = name.refusal;
    initial = *typed;
  }
}

void Editor::newFile() {
  if (!mayLeaveText()) return;
  const auto name = askName("New", "", NameRule::kNew);
  if (!name) return;
  buffer_ = EditBuffer();
  screen_.rename(name->full);
  message_ = " New file.";
}

void Editor::open() {
  if (!mayLeaveText()) return;
  std::string refusal;
  std::string initial;
  for (;;) {
    screen_.draw(buffer_, "");
    const auto typed =
        AskLine(machine_, "Open", "File name, or a pattern to list (*.*):", initial, refusal);
    if (!typed) return;
    initial = *typed;
    std::string wanted = *typed;
    if (const auto listing = ListingOf(machine_.dos(), *typed)) {
      const std::vector<ListedName> names =
          ListFolder(machine_.dos(), listing->folder, listing->pattern);
      screen_.draw(buffer_, "");
      const auto chosen = ChooseListed(machine_, listing->folder + listing->pattern, names);
      refusal.clear();
      if (!chosen) continue;
      const ListedName& entry = names[*chosen];
      if (entry.folder) {
        // Picking a folder only prepares the next prompt: from "C:\DOCS\*.TXT", the folder OLD
        // gives "C:\DOCS\OLD\*.TXT", which Enter then lists.
        initial = listing->folder + entry.name + "\\" + listing->pattern;
        continue;
      }
      wanted = listing->folder + entry.name;
    }
    const EditName name = CheckEditName(machine_.dos(), wanted, true);
    refusal = name.refusal;
    // A refused name, a file too large and a read error all go round again with `refusal` set;
    // only a full load leaves the loop.
    if (!refusal.empty()) continue;
    const LoadedFile file = LoadEditFile(machine_.dos(), name.full, EditBuffer::kMaxBytes);
    if (file.too_large) {
      refusal = "Too large to edit: " + std::to_string(file.size) + " bytes, at most " +
                std::to_string(EditBuffer::kMaxBytes) + ".";
    } else if (file.error != 0) {
      refusal = "Cannot open it: " + EditFileError(file.error) + ".";
    } else {
      buffer_ = EditBuffer(file.bytes);
      screen_.rename(name.full);
      message_.clear();
      return;
    }
  }
}

void Editor::saveAsAsked() {
  const auto name = askName("Save As", screen_.name(), NameRule::kAny);
  if (!name) return;
  // The question comes only for an existing file other than the one being edited; saving over the
  // current file needs no answer.
  if (name->exists && name->full != screen_.name() &&
      ask(" " + name->full + " is there. Replace it?  Y Replace   N Keep it", "YN") != 'Y') {
    message_ = " Not saved.";
    return;
  }
  saveAs(name->full);
}

}  // namespace zelvoria
