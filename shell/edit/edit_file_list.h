// The list of the Open box: the folders and the files a pattern matches in
// one folder of drive C:, and a box to choose one of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvoria {

class Dos;
class Machine;

// What a name typed into the Open box lists, when it asks for a list: no
// name, a pattern ("*.BAT", "SUB\\*.*"), or a folder ("SUB").
struct Listing {
  std::string folder;  // "" for the current one, else ending in a backslash or colon
  std::string pattern;
};
std::optional<Listing> ListingOf(Dos& dos, std::string_view typed);

struct ListedName {
  std::string name;  // as DOS gives it, upper case
  bool folder = false;
};

// The folders of `folder` (which ends in a backslash or a colon; ".." where
// there is one) and then its files that match `pattern`, hidden and system
// ones too, each part in name order, at most kMaxListed in all.
std::vector<ListedName> ListFolder(Dos& dos, const std::string& folder, const std::string& pattern);
inline constexpr std::size_t kMaxListed = 500;

// Chooses one of `names` (Up, Down, PgUp, PgDn, Home, End, Enter); Esc gives
// nothing.
std::optional<std::size_t> ChooseListed(Machine& machine, std::string_view title,
                                        const std::vector<ListedName>& names);

}  // namespace zelvoria
