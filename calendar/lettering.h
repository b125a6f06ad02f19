// The calendar's large display text: the weekday headers, the title word and
// the clock. Every glyph row is drawn as a patterned line in one colour,
// which gives the letters a shadow and, at size 28, double height.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/machine.h"

namespace zelvoria {

// The parameter record the caller keeps for the whole run and changes
// between calls. Its shape is fixed: 21 words and a 64-character folder
// text, in this order; the fields the calendar keeps at 0 select features it
// never uses.
struct LetteringParams {
  int16_t x = 0;              // left edge of the next character; advanced by drawing
  int16_t y = 0;              // top of the text
  int16_t advance = 8;        // step from one character to the next, before the extra pixel
  int16_t vertical_step = 0;  // added to y after each character
  int16_t colour = 15;
  int16_t box_colour = 0;  // 0: no box behind the characters
  int16_t shadow = 0;      // non-zero: a shadow in colour 0
  int16_t size = 14;       // 8, 14, 16, 28 or 32
  int16_t spacing_flag = 0;
  int16_t unused10 = 0;
  int16_t letter_style = 0;  // 0: solid letters
  int16_t slant_step = 0;    // glyph rows per one-pixel shift; 0 becomes 7
  int16_t row_order = 0;
  int16_t unused14 = 0;
  int16_t unused15 = 0;
  int16_t style_option = 0;
  int16_t unused17 = 0;
  int16_t font_reload = 0;
  int16_t font_number = 0;  // 0 becomes 1
  int16_t builtin_font = 0;
  int16_t screen_mode = 0;  // the graphics mode number; the calendar stores 9
  std::array<char, 64> font_dir{};
};

// Draws `text` with `params` on the display's drawing page and leaves
// params.x past the text.
void Lettering(Machine& machine, std::string_view text, LetteringParams& params);

}  // namespace zelvoria
