#include "tools/pcxart/ega_colours.h"

#include <cstring>

namespace zelvoria::pcxart {

const std::array<Rgb, kEgaColourCount>& EgaPalette() {
  static constexpr std::array<Rgb, kEgaColourCount> kPalette = {{
      {0, 0, 0},
      {0, 0, 170},
      {0, 170, 0},
      {0, 170, 170},
      {170, 0, 0},
      {170, 0, 170},
      {170, 85, 0},
      {170, 170, 170},
      {85, 85, 85},
      {85, 85, 255},
      {85, 255, 85},
      {85, 255, 255},
      {255, 85, 85},
      {255, 85, 255},
      {255, 255, 85},
      {255, 255, 255},
  }};
  return kPalette;
}

std::optional<std::uint8_t> ColourFromLetter(char letter) {
  if (letter == '\0') return std::nullopt;
  const char* found = std::strchr(kColourLetters, letter);
  if (found == nullptr) return std::nullopt;
  return static_cast<std::uint8_t>(found - kColourLetters);
}

}  // namespace zelvoria::pcxart
