// Whole numbers and colour letters in picture sources.
#pragma once

#include <cstdint>
#include <string>

#include "tools/pcxart/source_lines.h"

namespace zelvoria::pcxart {

// The decimal integer `word` (an optional minus sign, then digits only).
int ParseNumber(const SourceText& source, int line_number, const std::string& word);

// The colour a one-letter word names.
std::uint8_t ParseColour(const SourceText& source, int line_number, const std::string& word);

}  // namespace zelvoria::pcxart
