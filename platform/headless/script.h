// The input script of a headless run: one command a line, '#' starts a
// comment line (or, after a blank, the rest of a line).
//
//   key NAME                 one key press (see key_names.h); its modifiers
//                            go down and up at polls of their own
//   type TEXT                the characters of TEXT, one key press each; TEXT
//                            is the rest of the line after one blank, as is
//   move X Y                 pointer to (X, Y), 0-639 and 0-349
//   press [left|right|middle]    button down (left when omitted)
//   release [left|right|middle]  button up
//   click X Y [left|right|middle]  move, press, hold 50 ms, release
//   wait SECONDS             let machine time run on
//   shot FILE.png            the shown picture as the user sees it
//   dump FILE                the shown page's colour numbers, 640 x 350 bytes
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_event.h"

namespace zelvoria {

struct ScriptCommand {
  enum class Kind : uint8_t { kKey, kType, kMove, kPress, kRelease, kClick, kWait, kShot, kDump };
  Kind kind = Kind::kKey;
  int line = 0;                  // line number in the script, from 1
  std::vector<InputEvent> keys;  // kKey: the steps of one press; kType: one per character
  int16_t x = 0;                 // kMove, kClick
  int16_t y = 0;
  uint8_t button = 1;          // kPress, kRelease, kClick: 1 left, 2 right, 4 middle
  double seconds = 0.0;        // kWait
  std::filesystem::path file;  // kShot, kDump
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message)
      : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message),
        line_(line) {}
  int line() const { return line_; }

 private:
  int line_ = 0;
};

// A script holds at most this many bytes, and a line at most this many
// characters; messages quote at most kMaxQuoted characters of a word.
inline constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxScriptLine = 4096;
inline constexpr std::size_t kMaxQuoted = 40;

// Parses a whole script; throws ScriptError naming the first bad line.
std::vector<ScriptCommand> parseScript(std::string_view text);

// Reads and parses a script file; throws ScriptError (line 0, and no line in
// the message, when the file cannot be read, is a folder or is larger than
// kMaxScriptBytes).
std::vector<ScriptCommand> readScriptFile(const std::filesystem::path& path);

}  // namespace zelvoria
