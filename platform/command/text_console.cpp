#include "platform/command/text_console.h"

#include <algorithm>
#include <cstdint>

#include "platform/low_memory.h"
#include "platform/video/display.h"
#include "platform/video/glyph_sets.h"

namespace zelvoria {

namespace {

constexpr uint16_t kCursorColumn = 0x50;
constexpr uint16_t kCursorRow = 0x51;
constexpr int kGlyphHeight = 14;
constexpr int kGraphicsColour = 7;

}  // namespace

TextConsole::TextConsole(Display& display, LowMemory& memory)
    : display_(display), memory_(memory) {}

int TextConsole::column() const {
  return std::min<int>(memory_.bios(kCursorColumn), kColumns - 1);
}

int TextConsole::row() const {
  return std::min<int>(memory_.bios(kCursorRow), kRows - 1);
}

void TextConsole::setCursor(int column, int row) {
  memory_.setBios(kCursorColumn, static_cast<uint8_t>(std::clamp(column, 0, kColumns - 1)));
  memory_.setBios(kCursorRow, static_cast<uint8_t>(std::clamp(row, 0, kRows - 1)));
}

void TextConsole::write(std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\r':
        setCursor(0, row());
        break;
      case '\n':
        newLine();
        break;
      case '\b':
        setCursor(column() - 1, row());
        break;
      case '\a':
        break;
      default:
        put(static_cast<unsigned char>(c));
        if (column() == kColumns - 1) {
          setCursor(0, row());
          newLine();
        } else {
          setCursor(column() + 1, row());
        }
    }
  }
}

void TextConsole::writeLine(std::string_view text) {
  write(text);
  write("\r\n");
}

void TextConsole::clear() {
  const int shown = display_.shownPage();
  if (display_.mode() == Display::kTextMode) {
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
      const auto offset = static_cast<uint16_t>(shown * Display::kTextPageBytes + cell * 2);
      display_.textWrite(offset, ' ');
      display_.textWrite(static_cast<uint16_t>(offset + 1), Display::kBlankAttribute);
    }
  } else {
    const int drawn = display_.drawPage();
    display_.setPages(shown, shown);
    display_.boxFill(0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
    display_.setPages(drawn, shown);
  }
  setCursor(0, 0);
}

void TextConsole::put(unsigned char c) {
  const int shown = display_.shownPage();
  if (display_.mode() == Display::kTextMode) {
    const auto offset =
        static_cast<uint16_t>(shown * Display::kTextPageBytes + (row() * kColumns + column()) * 2);
    display_.textWrite(offset, c);  // the cell keeps its attribute, as the teletype does
    return;
  }
  const uint8_t* glyph = glyphs8x14().data() + c * kGlyphHeight;
  const int drawn = display_.drawPage();
  display_.setPages(shown, shown);
  const int x0 = column() * 8;
  const int y0 = row() * kGlyphHeight;
  for (int line = 0; line < kGlyphHeight; ++line) {
    for (int bit = 0; bit < 8; ++bit) {
      const bool on = (glyph[line] & (0x80 >> bit)) != 0;
      display_.pset(x0 + bit, y0 + line, on ? kGraphicsColour : 0);
    }
  }
  display_.setPages(drawn, shown);
}

void TextConsole::newLine() {
  if (row() < kRows - 1) {
    setCursor(column(), row() + 1);
  } else {
    scrollUp();
  }
}

void TextConsole::scrollUp() {
  const int shown = display_.shownPage();
  if (display_.mode() == Display::kTextMode) {
    const int base = shown * Display::kTextPageBytes;
    for (int cell = 0; cell < kColumns * (kRows - 1); ++cell) {
      for (int byte = 0; byte < 2; ++byte) {
        const auto to = static_cast<uint16_t>(base + cell * 2 + byte);
        display_.textWrite(to, display_.textRead(static_cast<uint16_t>(to + kColumns * 2)));
      }
    }
    for (int col = 0; col < kColumns; ++col) {
      const auto offset = static_cast<uint16_t>(base + ((kRows - 1) * kColumns + col) * 2);
      display_.textWrite(offset, ' ');
      display_.textWrite(static_cast<uint16_t>(offset + 1), Display::kBlankAttribute);
    }
    return;
  }
  const int drawn = display_.drawPage();
  display_.setPages(shown, shown);
  const Image rest = display_.getImage(0, kGlyphHeight, kScreenWidth - 1, kScreenHeight - 1);
  display_.putImage(0, 0, rest, PutMode::kCopy);
  display_.boxFill(0, kScreenHeight - kGlyphHeight, kScreenWidth - 1, kScreenHeight - 1, 0);
  display_.setPages(drawn, shown);
}

}  // namespace zelvoria
