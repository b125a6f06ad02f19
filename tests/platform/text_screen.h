// The rows of the emulated text screen up to the console's cursor, without
// trailing blanks: what the interpreter tests compare with DOS.
#pragma once

#include <string>
#include <vector>

#include "platform/command/text_console.h"
#include "platform/video/display.h"

namespace zelvoria::testing {

inline std::vector<std::string> ScreenLines(const Display& display, const TextConsole& console) {
  std::vector<std::string> out;
  for (int r = 0; r < console.row(); ++r) {
    std::string text;
    for (int c = 0; c < TextConsole::kColumns; ++c) {
      text += static_cast<char>(display.textRead(static_cast<uint16_t>((r * 80 + c) * 2)));
    }
    out.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
  }
  return out;
}

}  // namespace zelvoria::testing
