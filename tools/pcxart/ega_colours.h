// The 16 colours of the EGA default palette and the letters that name them
// in the picture sources: lower case for the eight dark colours, upper case
// for their bright partners (k/K black and dark grey, w/W light grey and
// white, y/Y brown and yellow).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace zelvoria::pcxart {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

inline constexpr int kEgaColourCount = 16;

// Red, green, blue of colour numbers 0-15.
const std::array<Rgb, kEgaColourCount>& EgaPalette();

// "kbgcrmywKBGCRMYW": the letter of colour n is at index n.
inline constexpr char kColourLetters[] = "kbgcrmywKBGCRMYW";

// The colour number a letter names, or nothing for any other character.
std::optional<std::uint8_t> ColourFromLetter(char letter);

}  // namespace zelvoria::pcxart
