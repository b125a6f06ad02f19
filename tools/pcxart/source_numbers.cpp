#include "tools/pcxart/source_numbers.h"

#include <charconv>

#include "tools/pcxart/ega_colours.h"

namespace zelvoria::pcxart {

int ParseNumber(const SourceText& source, int line_number, const std::string& word) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto [last, error] = std::from_chars(word.data(), end, value);
  if (word.empty() || error != std::errc() || last != end) {
    source.Fail(line_number, "'" + word + "' is not a whole number");
  }
  return value;
}

std::uint8_t ParseColour(const SourceText& source, int line_number, const std::string& word) {
  const auto colour = word.size() == 1 ? ColourFromLetter(word[0]) : std::nullopt;
  if (!colour) {
    source.Fail(line_number, "'" + word + "' is not a colour letter (one of " +
                                 std::string(kColourLetters) + ")");
  }
  return *colour;
}

}  // namespace zelvoria::pcxart
