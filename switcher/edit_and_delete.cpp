#include "switcher/edit_and_delete.h"

#include <cctype>
#include <cstdint>
#include <span>
#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "switcher/confirm_box.h"
#include "switcher/message_box.h"
#include "switcher/switcher_screen.h"

namespace zelvoria {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Why the drive kept a file; "" when it is gone.
std::string_view RefusalOf(KivetraRun& run, int error, const std::string& file) {
  if (error == dos_error::kNone) return {};
  if (error == dos_error::kFileNotFound || error == dos_error::kPathNotFound) {
    // The drive's deletion skips hidden and system files; such a file is
    // still there although nothing was deleted.
    SearchBlock block;
    const int found = run.machine.dos().findFirst(
        file, DosFileServices::kAttrHidden | DosFileServices::kAttrSystem, block);
    return found == dos_error::kNone ? "Hidden or system file: not deleted" : "";
  }
  if (error == dos_error::kAccessDenied) {
    // Access is denied for a read-only file, and for any file of a folder
    // the host keeps from changing.
    SearchBlock block;
    const int found = run.machine.dos().findFirst(file, DosFileServices::kAttrReadOnly, block);
    const bool read_only = found == dos_error::kNone && (block.attribute() & 0x01) != 0;
    return read_only ? "Read-only file: not deleted" : "Folder write-protected: not deleted";
  }
  if (error == dos_error::kWriteProtected) return "Disk write-protected: not deleted";
  return "Disk error: the file was not deleted";
}

}  // namespace

std::string HandOffFileName(const KivetraRun& run) {
  return run.home_path + "\\P6.BAT";
}

std::array<std::string, 4> EditHandOffLines(const KivetraRun& run, std::string_view name) {
  return {"@ECHO OFF", run.editor_name + " c:\\" + std::string(name), run.home_drive,
          run.return_command};
}

void EditSelected(KivetraRun& run) {
  Dos& dos = run.machine.dos();
  const std::string file = HandOffFileName(run);
  // Written in one piece: a run cut short leaves the whole file or an
  // empty one, never the first lines alone.
  std::string bytes;
  for (const std::string& line : EditHandOffLines(run, run.list.at(run.list.selected))) {
    bytes += line + "\r\n";
  }
  DosResult<int> handle = dos.createHandle(file);
  int error = handle.error;
  if (handle.ok()) {
    error = dos.writeHandle(handle.value,
                            std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
                .error;
    const int closed = dos.close(handle.value);
    if (error == 0) error = closed;
    // A hand-off that is not whole would start the editor on the wrong file.
    if (error != 0) dos.remove(file);
  }
  if (error != 0) {
    ShowMessage(run, "P6.BAT could not be written");
    return;
  }
  run.list.names.clear();
  run.machine.end();
}

void DeleteSelected(KivetraRun& run) {
  CandidateList& list = run.list;
  const std::string name = list.at(list.selected);
  if (ConfirmBox(run, "Delete " + name) != kContinueAnswer) return;
  if (SameName(name, "CONFIG.SYS") || SameName(name, "AUTOEXEC.BAT")) {
    ShowMessage(run, "You can't erase this file!");
    return;
  }
  if (name.empty()) return;  // an empty list has nothing to delete or mark
  const std::string file = "C:\\" + name;
  const std::string_view refusal = RefusalOf(run, run.machine.dos().remove(file), file);
  if (!refusal.empty()) {
    ShowMessage(run, refusal);
    return;
  }
  if (list.selected >= 1 && list.selected <= list.count()) {
    list.names[static_cast<std::size_t>(list.selected - 1)] = std::string(kDeletedEntry);
  }
  DrawHighlightBar(run);
}

}  // namespace zelvoria
