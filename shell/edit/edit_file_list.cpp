/*
 * Turns what was typed into a folder and a pattern, collects the matching names, and lets the user
 * pick one with the keys. The chooser redraws the box before each key it waits for and returns an
 * index into the list it was given, so that list must stay unchanged while the index is in use.
 */
#include "shell/edit/edit_file_list.h"

#include <algorithm>
#include <cctype>

#include "platform/command/text_console.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_name.h"
#include "platform/machine.h"
#include "shell/edit/edit_keys.h"
#include "shell/edit/edit_prompt.h"
#include "shell/edit/edit_text.h"
#include "shell/edit/text_cells.h"

namespace zelvoria {

namespace {

constexpr int kTop = 3, kLeft = 22, kBottom = 21, kRight = 57;
// 21 - 3 - 3 = 15 names, on rows 4 to 18; row 19 stays free and row 20 holds the key help.
constexpr int kShown = kBottom - kTop - 3;  // rows of names
constexpr uint8_t kChosenAttribute = 0x07;  // light grey on black

}  // namespace

// "c:\docs\*.txt" gives folder "C:\DOCS\" and pattern "*.TXT", and "c:" gives "C:" with "*.*".
// Blank input lists the current folder. A name without wildcards that is not a folder gives
// nullopt.
std::optional<Listing> ListingOf(Dos& dos, std::string_view typed) {
  std::string text = UpperText(typed);
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  const std::size_t cut = text.find_last_of("\\:");
  Listing listing{cut == std::string::npos ? "" : text.substr(0, cut + 1), "*.*"};
  const std::string rest = text.substr(listing.folder.size());
  if (rest.empty()) return listing;
  if (hasWildcards(rest)) {
    listing.pattern = rest;
    return listing;
  }
  SearchBlock block;
  // The search also finds plain files, so the directory bit decides whether the name is a folder.
  if (dos.findFirst(text, kAttrDirectory | kAttrHidden | kAttrSystem, block) == 0 &&
      (block.attribute() & kAttrDirectory) != 0) {
    listing.folder = text + "\\";
    return listing;
  }
  return std::nullopt;
}

std::vector<ListedName> ListFolder(Dos& dos, const std::string& folder,
                                   const std::string& pattern) {
  std::vector<ListedName> folders, files;
  SearchBlock block;
  // Folders are searched with "*.*" whatever the pattern, so they stay listed beside "*.TXT"
  // files. Both searches share the limit kMaxListed, and folders take their part first.
  for (int error = dos.findFirst(folder + "*.*", kAttrDirectory | kAttrHidden | kAttrSystem, block);
       error == 0 && folders.size() < kMaxListed; error = dos.findNext(block)) {
    const std::string name = block.name();
    // "." would only lead back here; ".." is kept as the way up.
    if ((block.attribute() & kAttrDirectory) != 0 && name != ".") folders.push_back({name, true});
  }
  for (int error = dos.findFirst(folder + pattern, kAttrHidden | kAttrSystem, block);
       error == 0 && folders.size() + files.size() < kMaxListed; error = dos.findNext(block)) {
    if ((block.attribute() & kAttrDirectory) == 0) files.push_back({block.name(), false});
  }
  auto by_name = [](const ListedName& a, const ListedName& b) { return a.name < b.name; };
  std::sort(folders.begin(), folders.end(), by_name);
  std::sort(files.begin(), files.end(), by_name);
  folders.insert(folders.end(), files.begin(), files.end());
  return folders;
}

std::optional<std::size_t> ChooseListed(Machine& machine, std::string_view title,
                                        const std::vector<ListedName>& names) {
  TextCells cells(machine.display());
  std::size_t chosen = 0;
  std::size_t first = 0;
  const std::size_t shown = static_cast<std::size_t>(kShown);
  for (;;) {
    cells.box(kTop, kLeft, kBottom, kRight, kBoxAttribute);
    cells.text(kTop, kLeft + 2, " " + std::string(title) + " ", kBoxAttribute);
    if (names.empty()) cells.text(kTop + 1, kLeft + 2, "Nothing matches.", kRefusalAttribute);
    if (chosen < first) first = chosen;
    // Scrolls just far enough to show the chosen name: with 15 rows and `first` at 0, choosing
    // index 15 moves `first` to 1.
    if (chosen >= first + shown) first = chosen - shown + 1;
    for (std::size_t r = 0; r < shown && first + r < names.size(); ++r) {
      const ListedName& entry = names[first + r];
      const std::string text = entry.folder ? entry.name + "\\" : entry.name;
      cells.field(kTop + 1 + static_cast<int>(r), kLeft + 2, kRight - kLeft - 3, " " + text,
                  first + r == chosen ? kChosenAttribute : kBoxAttribute);
    }
    cells.text(kBottom - 1, kLeft + 2, "Enter Open   Esc Back", kBoxAttribute);
    machine.console().setCursor(0, TextCells::kRows);
    const std::string key = machine.waitKey();
    if (key.size() == 1 && key[0] == edit_keys::kEsc) return std::nullopt;
    if (key.size() == 1 && key[0] == edit_keys::kEnter && !names.empty()) return chosen;
    // The keys below come as two bytes, a zero and a code. An empty list must not get past here,
    // or names.size() - 1 would wrap.
    if (key.size() != 2 || key[0] != '\0' || names.empty()) continue;
    const std::size_t last = names.size() - 1;
    switch (key[1]) {
      case edit_keys::kUp:
        chosen = chosen == 0 ? 0 : chosen - 1;
        break;
      case edit_keys::kDown:
        chosen = std::min(chosen + 1, last);
        break;
      case edit_keys::kPageUp:
        // Compared before subtracting, as the index is unsigned: Page Up from 4 gives 0.
        chosen = chosen < shown ? 0 : chosen - shown;
        break;
      case edit_keys::kPageDown:
        chosen = std::min(chosen + shown, last);
        break;
      case edit_keys::kHome:
        chosen = 0;
        break;
      case edit_keys::kEnd:
        chosen = last;
        break;
      default:
        break;
    }
  }
}

}  // namespace zelvoria
