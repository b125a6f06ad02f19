// The help screen's text as data: every line with its colour and the key
// words drawn again over it in their own colour.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace zelvoria {

struct HelpHighlight {
  std::string_view word;
  int x;
  int colour;
};

struct HelpLine {
  int y;
  std::string_view text;
  int colour;
  std::vector<HelpHighlight> highlights;
};

inline constexpr int kHelpTextX = 90;

std::span<const HelpLine> HelpLines();

// The one-line credit notice of the title-box panel.
inline constexpr std::string_view kCreditNotice = "Dorvane desk calendar - Zelvoria by Morvantics";

}  // namespace zelvoria
