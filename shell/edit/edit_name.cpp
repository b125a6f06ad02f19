/*
 * Turns typed text into one full path on drive C:, or into a sentence that says why it cannot. The
 * text is trimmed and put in upper case, joined to the current folder unless it starts at the
 * root, then split at the backslashes and checked part by part. Only a path whose parts all pass
 * is looked up on the disk, first its folder and then the name itself. The first failure ends the
 * check.
 */
#include "shell/edit/edit_name.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/dos/dos.h"
#include "platform/dos/dos_name.h"
#include "shell/edit/edit_text.h"

namespace zelvoria {

namespace {

constexpr std::array<std::string_view, 12> kDevices = {
    "CON", "PRN", "AUX", "NUL", "COM1", "COM2", "COM3", "COM4", "LPT1", "LPT2", "LPT3", "CLOCK$",
};

EditName refused(std::string why) {
  EditName name;
  name.refusal = std::move(why);
  return name;
}

// Why one part of a path is refused, or empty.
std::string partRefusal(const std::string& part) {
  // cutDosName decides; the tests below only find the words for its refusal, with a general
  // sentence when none fits.
  const std::optional<std::string> cut = cutDosName(part, false);
  if (!cut) {
    const std::size_t dot = part.find('.');
    if (dot == 0) return part + " has no name before its period.";
    if (dot != std::string::npos && part.find('.', dot + 1) != std::string::npos) {
      return part + " has two periods; DOS names have one.";
    }
    for (char c : part) {
      if (!cutDosName(std::string(1, c), false)) {
        return part + " holds " + std::string(1, c) + ", which DOS names cannot.";
      }
    }
    return part + " is no DOS name.";
  }
  // A name that would be shortened is refused, so the user never gets a file called something
  // else. One period at the end is let through when the cut only drops it, as with README. and
  // README.
  if (*cut != part && *cut + "." != part) return part + " is longer than DOS names (8.3).";
  // Only the part before the period is compared, so NUL.TXT is refused like NUL. Folders on the
  // path get the same test.
  const std::string base = cut->substr(0, cut->find('.'));
  if (std::find(kDevices.begin(), kDevices.end(), base) != kDevices.end()) {
    return base + " is the name of a device.";
  }
  return {};
}

}  // namespace

EditName CheckEditName(Dos& dos, std::string_view typed, bool must_exist) {
  std::string text = UpperText(typed);
  // Text of blanks only is emptied here, and the next erase then starts at 0 because npos + 1
  // wraps.
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  if (text.empty()) return refused("Type a file name.");
  if (text.size() >= 2 && text[1] == ':') {
    if (text[0] != 'C') return refused(std::string(1, text[0]) + ": is no drive here; use C:.");
    // C: alone leaves nothing, so the path becomes the current folder with a backslash and is
    // refused for want of a file name.
    text.erase(0, 2);
  }
  if (hasWildcards(text)) return refused("A file name cannot hold * or ?.");
  if (text.find(' ') != std::string::npos) return refused("A DOS name cannot hold blanks.");
  std::string full = "C:";
  if (text.empty() || text[0] != '\\') {
    const std::string current = dos.currentDir();
    full += current.empty() ? "\\" : "\\" + current + "\\";
  }
  // Each part checked; "." and ".." taken as DOS takes them.
  std::string path = full + text;
  std::vector<std::string> parts;
  // Index 3 is just past the root's backslash. The loop also runs with `start` equal to the
  // length, so that a backslash at the end gives one last empty part.
  std::size_t start = 3;
  while (start <= path.size()) {
    const std::size_t cut = std::min(path.find('\\', start), path.size());
    std::string part = path.substr(start, cut - start);
    start = cut + 1;
    if (part.empty() || part == ".") {
      if (cut == path.size() && !parts.empty() && part.empty()) {
        return refused("Name the file after the last backslash.");
      }
      continue;
    }
    if (part == "..") {
      // In folder WORK, ..\NOTES.TXT becomes C:\WORK\..\NOTES.TXT: WORK is added, taken off again,
      // and C:\NOTES.TXT remains. At the root .. changes nothing.
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    if (std::string why = partRefusal(part); !why.empty()) return refused(why);
    parts.push_back(*cutDosName(part, false));
  }
  if (parts.empty()) return refused("Name the file after the last backslash.");
  EditName name;
  name.full = "C:";
  for (const std::string& part : parts) name.full += "\\" + part;
  const std::string folder = name.full.substr(0, name.full.rfind('\\') + 1);
  SearchBlock block;
  // Only this error means a missing folder; any other result, such as finding no match, passes.
  if (dos.findFirst(folder + "*.*", kAttrDirectory | kAttrHidden | kAttrSystem, block) ==
      dos_error::kPathNotFound) {
    return refused("There is no folder " + folder + ".");
  }
  const int found =
      dos.findFirst(name.full, kAttrDirectory | kAttrHidden | kAttrSystem | kAttrReadOnly, block);
  // The block is read only after a successful search, since otherwise it describes no match for
  // this name.
  if (found == 0 && (block.attribute() & kAttrDirectory) != 0) {
    return refused(name.full + " is a folder.");
  }
  name.exists = found == 0;
  if (must_exist && !name.exists) return refused("There is no file " + name.full + ".");
  return name;
}

}  // namespace zelvoria
