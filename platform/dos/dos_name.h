// Names of the 8.3 kind: which host names a DOS program can see, how a name
// a program passes is cut to eight and three characters, and how DOS
// wildcards match.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zelvoria {

// A name as an 11-character directory field: eight name characters and three
// extension characters, padded with blanks.
using FcbName = std::array<char, 11>;

// The upper-case DOS name of a host entry, or nothing when the host name is
// not a valid 8.3 name (such an entry is invisible to the programs).
std::optional<std::string> dosNameOfHost(std::string_view host_name);

// A name component a program passed, upper-cased and cut to 8.3 the way
// MS-DOS cuts it ("LONGFILENAME.TEXT" -> "LONGFILE.TEX", "FOO." -> "FOO").
// Nothing when the component holds a character DOS refuses, a second
// period or no name before the period. `wildcards` allows "?" and "*".
std::optional<std::string> cutDosName(std::string_view component, bool wildcards);

bool hasWildcards(std::string_view name);

// The directory field of a name or search pattern: "*" fills the rest of
// its part with "?" ("*.*" -> "???????????", "*" -> "????????   ").
// "." and ".." keep their dots in the name part.
FcbName fcbName(std::string_view name);

// MS-DOS matching: "?" matches any character, blanks included, so
// "RMR?????.???" also matches "RMR.1".
bool fcbMatches(const FcbName& pattern, const FcbName& name);

}  // namespace zelvoria
