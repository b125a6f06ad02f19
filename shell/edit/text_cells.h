// Characters and colours written straight into the text page, cell by cell:
// what every part of the editor's screen draws with.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/video/display.h"

namespace zelvoria {

class TextCells {
 public:
  static constexpr int kColumns = Display::kTextColumns;
  static constexpr int kRows = Display::kTextRows;

  explicit TextCells(Display& display) : display_(display) {}

  void put(int row, int column, uint8_t glyph, uint8_t attribute) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
    const auto offset = static_cast<uint16_t>((row * kColumns + column) * 2);
    display_.textWrite(offset, glyph);
    display_.textWrite(static_cast<uint16_t>(offset + 1), attribute);
  }
  void colour(int row, int column, uint8_t attribute) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
    display_.textWrite(static_cast<uint16_t>((row * kColumns + column) * 2 + 1), attribute);
  }
  // `text` from `column` on, cut at the right edge.
  void text(int row, int column, std::string_view text, uint8_t attribute) {
    for (char c : text) put(row, column++, static_cast<uint8_t>(c), attribute);
  }
  // `width` cells from `column`: `text`, then blanks.
  void field(int row, int column, int width, std::string_view text, uint8_t attribute) {
    for (int i = 0; i < width; ++i) {
      const auto at = static_cast<std::size_t>(i);
      put(row, column + i, at < text.size() ? static_cast<uint8_t>(text[at]) : ' ', attribute);
    }
  }
  // A box with a single-line frame, its inside blank.
  void box(int top, int left, int bottom, int right, uint8_t attribute) {
    for (int r = top; r <= bottom; ++r) {
      for (int c = left; c <= right; ++c) {
        const bool edge_row = r == top || r == bottom;
        const bool edge_column = c == left || c == right;
        uint8_t glyph = ' ';
        if (edge_row && edge_column) {
          glyph = r == top ? (c == left ? 0xDA : 0xBF) : (c == left ? 0xC0 : 0xD9);
        } else if (edge_row) {
          glyph = 0xC4;
        } else if (edge_column) {
          glyph = 0xB3;
        }
        put(r, c, glyph, attribute);
      }
    }
  }

 private:
  Display& display_;
};

}  // namespace zelvoria
