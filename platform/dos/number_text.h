// Numbers kept as text in record fields.
#pragma once

#include <string>
#include <string_view>

namespace zelvoria {

// Reads a number the tolerant way: leading blanks are skipped, the number
// runs up to the first character that cannot continue it (an optional sign,
// digits with at most one decimal point, an exponent "E" or "D" with its
// own sign and digits), and blank or non-numeric text reads as 0
// ("  42xyz" -> 42, "40000     " -> 40000, "-3.5" -> -3.5, "" -> 0).
// A value too large for a double gives the largest finite one with its
// sign, so callers never see infinity.
double tolerantNumber(std::string_view text);

// The decimal digits with one leading space, or a minus sign in that place:
// 42 -> " 42", -7 -> "-7", 0 -> " 0".
std::string numberText(long value);

}  // namespace zelvoria
