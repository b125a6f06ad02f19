// The editor's boxes over its text: one line to type (a file name, a text to
// find), and the list of keys. Each runs until it is answered and leaves the
// screen for the editor to draw again.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelvoria {

class Machine;

inline constexpr uint8_t kBoxAttribute = 0x70;      // black on light grey
inline constexpr uint8_t kFieldAttribute = 0x0F;    // white on black
inline constexpr uint8_t kRefusalAttribute = 0x74;  // red on light grey

// A box titled `title` asking `prompt`, the answer starting as `initial`;
// `refusal` (when not empty) says why the last answer was refused. Enter
// gives the typed text, Esc nothing. A character typed first takes the
// place of `initial`; an arrow, Home, End or Del first keeps it for editing.
std::optional<std::string> AskLine(Machine& machine, std::string_view title,
                                   std::string_view prompt, std::string initial,
                                   std::string_view refusal);

// `lines` in a box until a key is pressed.
void ShowLines(Machine& machine, std::string_view title, std::span<const std::string_view> lines);

}  // namespace zelvoria
