#include "platform/command/prompt_text.h"

#include <cctype>

namespace zelvoria {

std::string ExpandPrompt(std::string_view codes, const PromptFacts& facts) {
  std::string out;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] != '$' || i + 1 >= codes.size()) {
      if (codes[i] != '$') out += codes[i];
      continue;
    }
    switch (std::toupper(static_cast<unsigned char>(codes[++i]))) {
      case 'P':
        out += facts.folder;
        break;
      case 'G':
        out += '>';
        break;
      case 'L':
        out += '<';
        break;
      case 'B':
        out += '|';
        break;
      case 'Q':
        out += '=';
        break;
      case 'N':
        out += facts.drive;
        break;
      case 'D':
        out += facts.date;
        break;
      case 'T':
        out += facts.time;
        break;
      case 'V':
        out += kDosVersionText;
        break;
      case '$':
        out += '$';
        break;
      case '_':
        out += "\r\n";
        break;
      case 'E':
        out += '\x1B';
        break;
      case 'H':
        out += '\b';
        break;
      default:
        break;
    }
  }
  return out;
}

}  // namespace zelvoria
